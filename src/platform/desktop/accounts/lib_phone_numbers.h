#pragma once

#include "platform/phone_numbers.h"

/// Phone numbers through libphonenumber, built as a module of its own that the app loads when it first needs them.
class LibPhoneNumbers : public IPhoneNumbers {
 public:
  std::optional<ParsedPhoneNumber> Parse(const QString& text, const QString& region) const override;
  std::optional<ParsedPhoneNumber> ExampleMobileNumber(const QString& region) const override;
  std::vector<PhoneRegion> Regions() const override;
};
