/*
 * Checks the vCard reader and the phone number parser on literal input. Both tell "nothing found"
 * from "could not be read": a result without a value means failure, while an empty list or an
 * invalid number is still a value.
 */
#include "platform/desktop/accounts/phone_numbers_on_demand.h"
#include "platform/desktop/accounts/vcard_address_book.h"

namespace {

TEST(AddressBookTest, ReadsTheWaysInWhichProgramsWriteVCards) {
  // The first card folds "Ja" and "ne" over two lines, escapes a comma, and has a grouped
  // lower-case tel with a URI. The second has bare line feeds, no FN, so its name is built from N,
  // and an empty TEL that adds no number. The third is empty and yields no contact.
  const auto contacts = VCardAddressBook::Parse(
      "BEGIN:VCARD\r\nN:Doe;Jane;;;\r\nFN:Doe\\, Ja\r\n ne\r\nTEL;TYPE=CELL:+1 201 555 0123\r\n"
      "item1.tel;VALUE=uri:tel:+44-20-7946-0000\r\nEMAIL:jane@example.com\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\nN:Roe;Rick\nTEL:\nEND:VCARD\nBEGIN:VCARD\nEND:VCARD\n");
  const std::vector<DeviceContact> expected{
      {"Doe, Jane", {"+1 201 555 0123", "+44-20-7946-0000"}, {"jane@example.com"}}, {"Rick Roe"}};
  EXPECT_EQ(contacts, expected);
}

TEST(AddressBookTest, AMissingFileIsEmptyAndAnUnreadableOneAnError) {
  EXPECT_TRUE(VCardAddressBook("/nowhere/contacts.vcf").ReadContacts().await_resume()->empty());
  // A folder exists but cannot be read as a file, unlike the missing path above.
  EXPECT_FALSE(VCardAddressBook(QDir::tempPath()).ReadContacts().await_resume());
}

TEST(PhoneNumbersTest, ParsesForARegionAndListsTheRegionsByName) {
  const PhoneNumbersOnDemand numbers;
  const auto number = numbers.Parse("(201) 555-0123", "us").value();
  EXPECT_EQ(number.international, "+1 201-555-0123");
  EXPECT_TRUE(number.isValid);
  EXPECT_FALSE(numbers.Parse("+1 201", "US").value().isValid);
  EXPECT_FALSE(numbers.Parse("call me", "US"));
  EXPECT_EQ(numbers.ExampleMobileNumber("DE").value().callingCode, 49);

  const auto regions = numbers.Regions();
  EXPECT_EQ(regions.front().name, "Afghanistan");
  EXPECT_EQ(regions.back().name, "Zimbabwe");
  EXPECT_EQ(regions.back().callingCode, 263);
}

}  // namespace
