#pragma once

#include <QStringList>
#include <vector>

#include "engine/async/promise.h"

/// One entry of the address book.
struct DeviceContact {
  QString name;
  QStringList phoneNumbers;
  QStringList emails;

  bool operator==(const DeviceContact&) const = default;
};

/// The user's contacts.
class IAddressBook {
 public:
  virtual ~IAddressBook() = default;

  /// Rejects with an error text when they cannot be read.
  virtual Promise<std::vector<DeviceContact>, QString> ReadContacts() = 0;
};
