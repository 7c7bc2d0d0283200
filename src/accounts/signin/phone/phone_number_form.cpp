/*
 * Keeps a country and a national number in step. The country sets the code label and the
 * placeholder, and the typed text is parsed with that country and rewritten with its spacing. The
 * form writes its own changes without notification, so that formatting doesn't set off another
 * round. A country chosen in the picker comes back through the event table.
 */
#include "accounts/signin/phone/phone_number_form.h"

#include "core/helpers/constants.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/text/format.h"

void PhoneNumberForm::Show(const QString& number, const QString& region) {
  auto parsed = phoneNumberUtil->Parse(number, region);
  // A number that can't be parsed leaves the country and the text as they were.
  if (!parsed) return;
  // A stored number begins with its calling code but has no plus, and in some countries also reads as a national one.
  const auto whole = phoneNumberUtil->Parse("+" + number, region);
  // The reading with the plus wins only if it is valid and has the same calling code; otherwise
  // the first one stands.
  if (whole && whole->isValid && whole->callingCode == parsed->callingCode) parsed = whole;
  // The country comes first, because Validate parses the text with it and cuts its code from the
  // result.
  SetCountry({.ISD = ToText(parsed->callingCode), .Code2 = region});
  phoneNumberInput->SetTextWithoutNotify(parsed->nationalNumber);
  Validate();
}

bool PhoneNumberForm::IsEmpty() const { return IsBlank(phoneNumberInput->Text()); }

void PhoneNumberForm::Verify(ICustomEventListener* listener, bool skipAllowed) const {
  // Trims blanks and hyphens at the ends only: code "1" with " 201-555-0123 " gives
  // "1201-555-0123".
  const QString number =
      countryCode.ISD + QString(phoneNumberInput->Text()).remove(QRegularExpression("^[ -]+|[ -]+$"));
  Inject<IUISystem>()->Open(PhoneVerificationArgs{listener, number, countryCode.Code2, skipAllowed}, true);
}

void PhoneNumberForm::OnPressCountryCodePicker() {
  auto* picker =
      Inject<IUISystem>()->Open<ICustomEventSender>(CountryCodePickerArgs{countryCode.ISD, countryCode.Code2});
  if (picker) picker->SetOneListener(this);
}

EventTable PhoneNumberForm::Events() {
  EventTable events;
  events.On<PhoneCodePickerArgs>(PhoneEvents::EVENT_COMPLETE_COUNTRY_CODE, [this](const PhoneCodePickerArgs& picked) {
    SetCountry(picked.code);
    // Doesn't insist on a valid number, so a partly typed one is regrouped for the new country as
    // well.
    FormatPhoneNumber(false);
  });
  return events;
}

void PhoneNumberForm::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void PhoneNumberForm::SetCountry(const CountryTelCode& country) {
  countryCode = country;
  countryCodeText->SetText("+" + country.ISD);
  const auto example = phoneNumberUtil->ExampleMobileNumber(country.Code2);
  const QString pattern = example ? RemoveCountryPrefix(example->international) : "";
  // An example of "+1 201-555-0123" becomes "000-000-0000". Without an example the placeholder is
  // empty.
  phoneNumberInput->SetPlaceholder(QString(pattern).replace(QRegularExpression("\\d"), "0"));
}

bool PhoneNumberForm::FormatPhoneNumber(bool validate) {
  const auto number = phoneNumberUtil->Parse("+" + countryCode.ISD + phoneNumberInput->Text(), countryCode.Code2);
  // A refusal leaves the typed text untouched.
  if (!number || (validate && !number->isValid)) return false;
  const QString formatted = RemoveCountryPrefix(number->international);
  if (formatted != phoneNumberInput->Text()) phoneNumberInput->SetTextWithoutNotify(formatted);
  return true;
}

QString PhoneNumberForm::RemoveCountryPrefix(const QString& international) const {
  // The plus and a blank; a code that includes an area code has another blank inside it.
  const qsizetype separators = countryCode.ISD.size() > 3 ? 3 : 2;
  // With code "1", "+1 201-555-0123" loses 3 characters. With "1684", "+1 684-" makes 7: the four
  // digits, the plus, the blank and the separator after the area code.
  return international.mid(countryCode.ISD.size() + separators);
}

QML_TYPE(PhoneNumberForm)

#include "moc_phone_number_form.cpp"
