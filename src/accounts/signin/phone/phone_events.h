#pragma once

#include <QString>

/// One country of the calling code list.
struct CountryTelCode {
  QString Name;
  /// The calling code, without "+".
  QString ISD;
  /// The two-letter region code.
  QString Code2;
};

struct PhoneCodePickerArgs {
  CountryTelCode code;
};

/// What the phone screens tell their listeners.
namespace PhoneEvents {

inline constexpr char EVENT_COMPLETE_COUNTRY_CODE[] = "EVENT_COMPLETE_COUNTRY_CODE";
inline constexpr char EVENT_EXIT_ENTER_PHONE_NUMBER[] = "ExitPhoneNumber";
inline constexpr char SKIP_ADDING_PHONE_EVENT[] = "SkipAddingPhone";
inline constexpr char PHONE_NUMBER_VERIFIED_EVENT[] = "PhoneNumberVerified";

}  // namespace PhoneEvents
