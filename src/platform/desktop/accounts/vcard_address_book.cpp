/*
 * Reads contacts from a vCard file. ReadContacts fetches the text, Parse splits it into lines and
 * cards, and Fill stores the properties that matter in the current contact.
 */
#include "platform/desktop/accounts/vcard_address_book.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/files.h"

namespace {

QString Unescape(QString value) {
  static const QRegularExpression LINE_BREAK(R"((?<!\\)\\[nN])");
  static const QRegularExpression ESCAPED(R"(\\(.))");
  // Line breaks go first, or the second step would turn "\n" into a plain "n". "Main\, 2\nTown"
  // becomes "Main, 2 Town".
  return value.replace(LINE_BREAK, " ").replace(ESCAPED, "\\1").trimmed();
}

void Fill(DeviceContact& contact, const QString& property, const QString& value) {
  if (property == "FN") {
    contact.name = Unescape(value);
  } else if (property == "N" && contact.name.isEmpty()) {
    // N holds the family name before the given one: "Doe;Jane" becomes "Jane Doe". It only fills
    // an empty name, while FN overwrites, so FN wins in either order.
    contact.name = Unescape(value.section(';', 1, 1) + ' ' + value.section(';', 0, 0));
  } else if (property == "TEL") {
    contact.phoneNumbers << Unescape(value.startsWith("tel:") ? value.mid(4) : value);
  } else if (property == "EMAIL") {
    contact.emails << Unescape(value);
  }
}

}  // namespace

Promise<std::vector<DeviceContact>, QString> VCardAddressBook::ReadContacts() {
  Promise<std::vector<DeviceContact>, QString> contacts;
  // A missing file counts as empty content and resolves to no contacts; one that exists but cannot
  // be read rejects.
  const auto content = QFile::exists(path) ? Files::Read(path) : QByteArray();
  content ? contacts.Resolve(Parse(QString::fromUtf8(*content))) : contacts.Reject("Cannot read " + path);
  return contacts;
}

std::vector<DeviceContact> VCardAddressBook::Parse(QString text) {
  static const QRegularExpression FOLD("\n[ \t]");
  std::vector<DeviceContact> contacts;
  DeviceContact contact;
  // A line that starts with a space or tab continues the one before. Carriage returns go first, so
  // that the fold pattern needs to match only "\n".
  for (const QString& line : text.remove('\r').remove(FOLD).split('\n')) {
    // A line is "[group.]PROPERTY[;parameters]:value".
    const QString property = line.section(':', 0, 0).section(';', 0, 0).section('.', -1).toUpper();
    // Takes all after the first colon, so "TEL;VALUE=uri:tel:555" keeps "tel:555".
    const QString value = line.section(':', 1);
    if (property == "BEGIN") contact = {};
    // A card with none of the known properties is dropped; the exchange leaves an empty contact
    // for the next.
    if (property == "END" && contact != DeviceContact()) contacts.push_back(std::exchange(contact, {}));
    if (!value.trimmed().isEmpty()) Fill(contact, property, value);
  }
  return contacts;
}
