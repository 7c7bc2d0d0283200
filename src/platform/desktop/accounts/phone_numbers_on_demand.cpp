#include "platform/desktop/accounts/phone_numbers_on_demand.h"

#include <QCoreApplication>
#include <QLibrary>

#include "engine/base/log.h"
#include "platform/desktop/accounts/phone_numbers_module.h"

PhoneNumbersOnDemand::PhoneNumbersOnDemand() = default;
PhoneNumbersOnDemand::~PhoneNumbersOnDemand() = default;

std::optional<ParsedPhoneNumber> PhoneNumbersOnDemand::Parse(const QString& text, const QString& region) const {
  return Numbers().Parse(text, region);
}

std::optional<ParsedPhoneNumber> PhoneNumbersOnDemand::ExampleMobileNumber(const QString& region) const {
  return Numbers().ExampleMobileNumber(region);
}

std::vector<PhoneRegion> PhoneNumbersOnDemand::Regions() const { return Numbers().Regions(); }

// The module stays loaded until the program ends, since its numbers may be asked for again.
const IPhoneNumbers& PhoneNumbersOnDemand::Numbers() const {
  if (numbers) return *numbers;
  QLibrary module(QCoreApplication::applicationDirPath() + "/" + PhoneNumbersModule::NAME);
  const auto make = reinterpret_cast<PhoneNumbersModule::Factory>(module.resolve(PhoneNumbersModule::FACTORY));
  if (!make) Fail("The phone numbers cannot be loaded: " + module.errorString());
  numbers.reset(make());
  return *numbers;
}
