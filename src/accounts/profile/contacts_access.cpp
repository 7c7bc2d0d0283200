/*
 * Obtains the contacts permission, then lets a diagnostic count the contacts or log the error.
 */
#include "accounts/profile/contacts_access.h"

#include "engine/text/format.h"
#include "platform/address_book.h"
#include "platform/permissions.h"

Async<bool> AskForContacts() {
  const Inject<IPermissions> permissions;
  if (!permissions->IsGranted(Permission::Contacts)) permissions->Request(Permission::Contacts);
  // Request's result is not used, so this waits until the state leaves AskAgain; IsGranted then
  // decides the answer.
  co_await Until([=] { return permissions->Check(Permission::Contacts) != PermissionState::AskAgain; });
  co_return permissions->IsGranted(Permission::Contacts);
}

Task TestContacts::CountContacts() {
  if (!co_await AskForContacts()) co_return;
  const auto contacts = co_await Inject<IAddressBook>()->ReadContacts();
  Log::Info(contacts ? Format("Read {0} contacts", static_cast<int>(contacts->size())) : contacts.Error());
}

QML_TYPE(TestContacts)
#include "moc_contacts_access.cpp"
