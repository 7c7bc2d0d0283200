#pragma once

class IPhoneNumbers;

/// What the module of phone numbers and the program that loads it agree on.
namespace PhoneNumbersModule {

/// Beside the program, in the platform's form for a library of that name.
constexpr auto NAME = "tirvo-phone-numbers";
/// An `extern "C"` function of the module that makes the numbers, which the caller then owns.
constexpr auto FACTORY = "MakePhoneNumbers";
using Factory = IPhoneNumbers* (*)();

}  // namespace PhoneNumbersModule
