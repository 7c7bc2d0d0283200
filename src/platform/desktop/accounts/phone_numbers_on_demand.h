#pragma once

#include <memory>

#include "platform/phone_numbers.h"

/// Phone numbers from a module of their own beside the program, loaded when they are first asked for: the library
/// behind them and the libraries that it needs take several milliseconds to load, which no start should pay for.
class PhoneNumbersOnDemand : public IPhoneNumbers {
 public:
  PhoneNumbersOnDemand();
  ~PhoneNumbersOnDemand() override;

  std::optional<ParsedPhoneNumber> Parse(const QString& text, const QString& region) const override;
  std::optional<ParsedPhoneNumber> ExampleMobileNumber(const QString& region) const override;
  std::vector<PhoneRegion> Regions() const override;

 private:
  const IPhoneNumbers& Numbers() const;

  mutable std::unique_ptr<IPhoneNumbers> numbers;
};
