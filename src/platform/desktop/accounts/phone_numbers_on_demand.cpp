/*
 * Forwards each question about phone numbers to an implementation that lives in a separate module.
 * Every call goes through Numbers, which loads the module at the first one and keeps the object
 * for the rest.
 */
#include "platform/desktop/accounts/phone_numbers_on_demand.h"

#include "platform/desktop/accounts/phone_numbers_module.h"
#include "platform/modules.h"

PhoneNumbersOnDemand::PhoneNumbersOnDemand() = default;
PhoneNumbersOnDemand::~PhoneNumbersOnDemand() = default;

std::optional<ParsedPhoneNumber> PhoneNumbersOnDemand::Parse(const QString& text, const QString& region) const {
  return Numbers().Parse(text, region);
}

std::optional<ParsedPhoneNumber> PhoneNumbersOnDemand::ExampleMobileNumber(const QString& region) const {
  return Numbers().ExampleMobileNumber(region);
}

std::vector<PhoneRegion> PhoneNumbersOnDemand::Regions() const { return Numbers().Regions(); }

const IPhoneNumbers& PhoneNumbersOnDemand::Numbers() const {
  if (numbers) return *numbers;
  const auto make = reinterpret_cast<PhoneNumbersModule::Factory>(
      ModuleFunction(PhoneNumbersModule::NAME, PhoneNumbersModule::FACTORY));
  // The factory hands over ownership, which the pointer takes. It is mutable because the const
  // queries are what trigger the load.
  numbers.reset(make());
  return *numbers;
}
