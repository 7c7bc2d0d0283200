#pragma once

#include "accounts/account_events.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "engine/scene/component.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "platform/phone_numbers.h"

/// A country button beside the national part of a mobile number, which it formats as the country does.
class PhoneNumberForm : public Component, public ICustomEventListener {
  Q_OBJECT
  FIELD(InputField*, phoneNumberInput)
  FIELD(Label*, countryCodeText)

 public:
  /// Shows a stored number with its own country.
  void Show(const QString& number, const QString& region);
  bool IsEmpty() const;
  /// Tells whether the number is valid, and formats it if so.
  bool Validate() { return FormatPhoneNumber(true); }
  /// Opens the screen that verifies the number and reports to `listener`.
  void Verify(ICustomEventListener* listener, bool skipAllowed) const;
  Q_INVOKABLE void OnPhoneNumberChange() { Validate(); }
  Q_INVOKABLE void OnPressCountryCodePicker();
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

 private:
  EventTable Events();
  void OnCreated() override { SetCountry({.ISD = "1", .Code2 = "US"}); }
  void SetCountry(const CountryTelCode& country);
  bool FormatPhoneNumber(bool validate);
  QString RemoveCountryPrefix(const QString& international) const;

  Inject<IPhoneNumbers> phoneNumberUtil;
  CountryTelCode countryCode;
  EventTable events = Events();
};
