/*
 * Answers questions about phone numbers through libphonenumber and converts its results to the
 * app's own types. Parse and ExampleMobileNumber both end in Describe, so their results have the
 * same form. The exported factory at the end is how the loading program obtains the object.
 */
#include "platform/desktop/accounts/lib_phone_numbers.h"

#include <phonenumbers/phonenumberutil.h>

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <set>
#include <string>
#include <type_traits>

#include "platform/desktop/accounts/phone_numbers_module.h"

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil& Library() { return *PhoneNumberUtil::GetInstance(); }

ParsedPhoneNumber Describe(const PhoneNumber& number) {
  std::string national;
  std::string international;
  // The national significant number has no trunk prefix: 020 7946 0958 in GB gives 2079460958.
  Library().GetNationalSignificantNumber(number, &national);
  Library().Format(number, PhoneNumberUtil::INTERNATIONAL, &international);
  return {.callingCode = number.country_code(),
          .nationalNumber = QString::fromStdString(national),
          .international = QString::fromStdString(international),
          .isValid = Library().IsValidNumber(number)};
}

}  // namespace

std::optional<ParsedPhoneNumber> LibPhoneNumbers::Parse(const QString& text, const QString& region) const {
  PhoneNumber number;
  // The region matters for text without an international prefix; a number that begins with +
  // brings its own calling code. The library knows regions by upper-case codes.
  const auto outcome = Library().Parse(text.toStdString(), region.toUpper().toStdString(), &number);
  // Only text that cannot be read as a number gives nothing. A number that parses may still be
  // invalid, which `isValid` reports.
  if (outcome != PhoneNumberUtil::NO_PARSING_ERROR) return std::nullopt;
  return Describe(number);
}

std::optional<ParsedPhoneNumber> LibPhoneNumbers::ExampleMobileNumber(const QString& region) const {
  PhoneNumber number;
  const bool found =
      Library().GetExampleNumberForType(region.toUpper().toStdString(), PhoneNumberUtil::MOBILE, &number);
  return found ? std::optional(Describe(number)) : std::nullopt;
}

std::vector<PhoneRegion> LibPhoneNumbers::Regions() const {
  std::set<std::string> codes;
  Library().GetSupportedRegions(&codes);
  std::vector<PhoneRegion> regions;
  for (const std::string& code : codes) {
    const QString letters = QString::fromStdString(code);
    const auto territory = QLocale::codeToTerritory(letters);
    // A region that Qt does not know is listed under its code.
    const QString name = territory == QLocale::AnyTerritory ? letters : QLocale::territoryToString(territory);
    regions.push_back({name, letters, Library().GetCountryCodeForRegion(code)});
  }
  // The set is ordered by code, so the list is sorted again by name, with English collation.
  std::ranges::sort(regions, QCollator(QLocale(QLocale::English)), &PhoneRegion::name);
  return regions;
}

// C linkage keeps the plain name under which the loader looks the function up, so it must stay
// equal to FACTORY.
extern "C" Q_DECL_EXPORT IPhoneNumbers* MakePhoneNumbers() { return new LibPhoneNumbers; }
// The loader casts an untyped address to Factory; this stops the build if the signature drifts
// from it.
static_assert(std::is_same_v<decltype(&MakePhoneNumbers), PhoneNumbersModule::Factory>);
