/*
 * Lets a date be picked on day, month and year wheels that offer nothing after today. Setup fills
 * the wheels, selects the given date and then trims the month and day wheels, which is repeated
 * whenever the month or year changes. OnSubmit stores the choice and closes; Close sends it to the
 * listener.
 */
#include "accounts/settings/user_birthday_picker_popup.h"

#include "accounts/signin/birth_date.h"
#include "core/helpers/constants.h"
#include "core/screens/records/accounts_screens.h"
#include "engine/text/format.h"
#include "engine/time.h"

namespace {

constexpr int MONTHS = 12;
constexpr int MOST_DAYS = 31;

QStringList Entries(int first, int last, const auto& nameOf) {
  QStringList entries;
  for (int number = first; number <= last; ++number) entries << nameOf(number);
  return entries;
}

}  // namespace

void UserBirthdayPickerPopup::Setup(const Args& args) {
  todayDate = Time::Now().toLocalTime().date();
  // Index 0 of the year wheel stands for this year, and Year() adds it back: with a start of 1925,
  // the year 2000 is index 75.
  startYear = todayDate.year() - Constants::BIRTHDAY_DROPDOWN_YEARS_COUNT;
  SetupDates();

  const QDate currentDate = BirthDate::Parse(args.Opened<BirthdayPickerArgs>().date);
  yearWheel->Select((BirthDate::IsSet(currentDate) ? currentDate : todayDate).year() - startYear);
  monthWheel->Select(currentDate.month() - 1);
  dayWheel->Select(currentDate.day() - 1);
  // Called by hand, as the wheels are subscribed to only after the first selection.
  OnUpdateDayCount();
  for (SnapWheel* wheel : {monthWheel, yearWheel}) {
    wheel->onSelectionChanged.Subscribe(this, &UserBirthdayPickerPopup::OnUpdateDayCount);
  }
}

void UserBirthdayPickerPopup::SetupDates() {
  dayWheel->SetEntries(Entries(1, MOST_DAYS, [](int day) { return FormatNumber(day, "00"); }));
  monthWheel->SetEntries(Entries(1, MONTHS, [](int month) { return QLocale().monthName(month); }));
  yearWheel->SetEntries(Entries(startYear, todayDate.year(), [](int year) { return FormatNumber(year, "0000"); }));
}

void UserBirthdayPickerPopup::OnUpdateDayCount() {
  const bool pastYear = Year() < todayDate.year();
  // The month wheel is cut before Month() is read for the day count. For a past year it keeps all
  // 12, and the day count is the month's own length: February 2023 gives min(28, 31) = 28.
  monthWheel->SetCount(pastYear ? MONTHS : todayDate.month());
  dayWheel->SetCount(std::min(QDate(Year(), Month(), 1).daysInMonth(), pastYear ? MOST_DAYS : todayDate.day()));
}

void UserBirthdayPickerPopup::OnSubmit() {
  date = {ToText(dayWheel->SelectedIndex() + 1), ToText(Month()), ToText(Year())};
  Close();
}

void UserBirthdayPickerPopup::Close() {
  // The date is empty unless OnSubmit has set it, which tells the listener that nothing was
  // picked.
  if (!IsClosing()) SendEvent(AccountEvents::EVENT_BIRTHDAY_PICKED_UP, date);
  UIPopupBase::Close();
}

QML_TYPE(UserBirthdayPickerPopup)

#include "moc_user_birthday_picker_popup.cpp"
