#pragma once

#include <QString>
#include <optional>
#include <vector>

/// A phone number taken apart.
struct ParsedPhoneNumber {
  int callingCode = 0;
  /// Digits only.
  QString nationalNumber;
  /// As in "+1 201-555-0123".
  QString international;
  bool isValid = false;
};

/// A country or territory that has phone numbers.
struct PhoneRegion {
  QString name;
  /// Two letters, as in "US".
  QString code;
  int callingCode = 0;
};

/// The world's numbering plans. A region is named by its two-letter code.
class IPhoneNumbers {
 public:
  virtual ~IPhoneNumbers() = default;

  /// None when `text` is no phone number at all.
  virtual std::optional<ParsedPhoneNumber> Parse(const QString& text, const QString& region) const = 0;
  virtual std::optional<ParsedPhoneNumber> ExampleMobileNumber(const QString& region) const = 0;
  /// Sorted by name.
  virtual std::vector<PhoneRegion> Regions() const = 0;
};
