/*
 * Fills five wheels from a start time and turns their positions back into numbers when the user
 * submits. Each wheel works by index, so filling subtracts a wheel's first value and reading adds
 * it again. A change of month or year recounts the days, and submitting sends the result as an
 * event before the popup closes.
 */
#include "walls/composer/date_time_picker_popup.h"
#include "core/screens/records/walls_screens.h"

#include "engine/text/format.h"

namespace {

constexpr int START_YEAR = 1970;
constexpr int YEAR_COUNT = 100;

void FillWithNumbers(SnapWheel* wheel, int first, int count, int selected) {
  QStringList texts;
  for (int i = 0; i < count; ++i) texts << FormatNumber(first + i, "00");
  wheel->SetEntries(texts);
  wheel->SelectSilently(selected - first);
}

QStringList MonthNames() {
  QStringList names;
  // The first day exists in every month, and the year has no effect on the name.
  for (int month = 1; month <= 12; ++month) names << FormatDate(QDate(START_YEAR, month, 1).startOfDay(), "MMMM");
  return names;
}

}  // namespace

void DateTimePickerPopup::Setup(const Args& args) {
  const QDateTime given = ParseDate(args.Opened<PickDateTimeArgs>().start);

  // A missing or unreadable start falls back to now. The wheels stand for local time, as
  // ToDateTime() expects.
  const QDateTime start = (given.isValid() ? given : Time::Now()).toLocalTime();
  FillWithNumbers(hourWheel, 0, 24, start.time().hour());
  FillWithNumbers(minuteWheel, 0, 60, start.time().minute());
  FillWithNumbers(dayWheel, 1, 31, start.date().day());
  // The wheel runs from 1970 to 2069, so 2024 is index 54.
  FillWithNumbers(yearWheel, START_YEAR, YEAR_COUNT, start.date().year());
  monthWheel->SetEntries(MonthNames());
  monthWheel->SelectSilently(start.date().month() - 1);

  // The day wheel starts with 31 rows, so it is cut to the chosen month before the user sees it,
  // for example to 30 for April.
  OnUpdateDayCount();
  monthWheel->onSelectionChanged.Subscribe(this, &DateTimePickerPopup::OnUpdateDayCount);
  yearWheel->onSelectionChanged.Subscribe(this, &DateTimePickerPopup::OnUpdateDayCount);
}

void DateTimePickerPopup::OnSubmit() {
  SendEvent(ComposerEvents::DATETIME_PICKED_UP, Selected());
  Close();
}

DateTimePickerArgs DateTimePickerPopup::Selected() const {
  return {dayWheel->SelectedIndex() + 1, monthWheel->SelectedIndex() + 1, yearWheel->SelectedIndex() + START_YEAR,
          hourWheel->SelectedIndex(), minuteWheel->SelectedIndex()};
}

void DateTimePickerPopup::OnUpdateDayCount() {
  const DateTimePickerArgs date = Selected();
  // Counting from the first of the month avoids an invalid date such as 31 February. February
  // gives 29 rows in 2024 and 28 in 2023.
  dayWheel->SetCount(QDate(date.year, date.month, 1).daysInMonth());
}

QML_TYPE(DateTimePickerPopup)
#include "moc_date_time_picker_popup.cpp"
