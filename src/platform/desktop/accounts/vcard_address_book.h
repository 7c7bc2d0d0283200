#pragma once

#include "platform/address_book.h"

/// The address book as a vCard file, which every contacts program can export.
class VCardAddressBook : public IAddressBook {
 public:
  explicit VCardAddressBook(QString path) : path(std::move(path)) {}

  /// Without the file the address book is empty.
  Promise<std::vector<DeviceContact>, QString> ReadContacts() override;

  static std::vector<DeviceContact> Parse(QString text);

 private:
  QString path;
};
