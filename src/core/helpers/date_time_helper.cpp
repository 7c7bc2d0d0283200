/*
 * Turns date texts, or spans in seconds, into short display texts. The chat formats and
 * `GetTimeFormat` for a text convert to local time through `LocalDate`, while ages compare
 * instants, for which the zone makes no difference. Ages are measured against `Time::Now()`, so
 * the same date gives another text later.
 */
#include "core/helpers/date_time_helper.h"

#include <array>

#include "engine/text/format.h"
#include "engine/time.h"

namespace {

constexpr qint64 MINUTE = 60;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;

/// A span as whole days and what is left over.
struct Span {
  explicit Span(double length) : Span(static_cast<qint64>(length)) {}
  // Each part is what the next larger unit leaves over: 93784 seconds give 1 day, 2 hours, 3
  // minutes and 4 seconds.
  explicit Span(qint64 length)
      : days(length / DAY), hours(length % DAY / HOUR), minutes(length % HOUR / MINUTE), seconds(length % MINUTE) {}

  qint64 days, hours, minutes, seconds;
};

struct AgeUnit {
  qint64 seconds;
  const char* longName;
  const char* shortName;
};
// Largest first, since `GetTimeAgoFormat` takes the first unit that fits at least once. With
// months of 30 days and years of 365, 364 days make 12 months.
constexpr std::array<AgeUnit, 6> AGE_UNITS{{{365 * DAY, "year", "yr"},
                                            {30 * DAY, "month", "mon"},
                                            {DAY, "day", "day"},
                                            {HOUR, "hour", "hr"},
                                            {MINUTE, "minute", "min"},
                                            {1, "second", "sec"}}};

QDateTime LocalDate(const QString& text) { return ParseDate(text).toLocalTime(); }

// Local, to match `LocalDate`: near midnight the UTC day can be another one.
QDate Today() { return Time::Now().toLocalTime().date(); }

// Negative for a date still to come. An invalid date gives 0, just like the present moment, so a
// caller that must tell them apart checks `isValid` first.
qint64 SecondsSince(const QDateTime& date) { return date.msecsTo(Time::Now()) / 1000; }

}  // namespace

bool DateTimeHelper::TimeHasPassed(const QString& date) {
  const QDateTime parsed = ParseDate(date);
  return parsed.isValid() && parsed < Time::Now();
}

QString DateTimeHelper::GetTimeRemainingFormat(double remainingTime) {
  // Relies on the comma that separates the two units in the longer text.
  return GetTimeRemainingFormatTwoUnits(remainingTime).section(',', 0, 0);
}

QString DateTimeHelper::GetTimeRemainingFormatTwoUnits(double remainingTime) {
  const Span span(remainingTime);
  if (span.days >= 2) return Format("{0} Days, {1} Hours", span.days, span.hours);
  if (span.hours >= 2) return Format("{0} Hours, {1} Minutes", span.hours, span.minutes);
  if (span.minutes >= 2) return Format("{0} Minutes, {1} Seconds", span.minutes, span.seconds);
  return Format("{0} Seconds", span.seconds);
}

QString DateTimeHelper::GetTimeRemainingShortFormat(double remainingTime) {
  const Span span(remainingTime);
  const QString clock = Format("{0}:{1}:{2}", span.hours, span.minutes, span.seconds);
  return span.days < 2 ? clock : Format("{0}D {1}", span.days, clock);
}

QString DateTimeHelper::GetTimeFormat(const QString& dateString) { return GetTimeFormat(LocalDate(dateString)); }

QString DateTimeHelper::GetTimeFormat(const QDateTime& date) { return FormatDate(date, "ddd • MMM dd • hh:mm tt"); }

QString DateTimeHelper::GetChatTimeFormat(const QString& dateString) {
  const QDateTime date = LocalDate(dateString);
  // The year is compared first, so a message of 31 December read on 1 January shows its full date
  // even when it is hours old.
  if (date.date().year() != Today().year()) return FormatDate(date, "dd/MM/yy • hh:mm tt");
  return FormatDate(date, SecondsSince(date) < DAY ? "hh:mm tt" : "dd/MM • hh:mm tt");
}

QString DateTimeHelper::GetChatListTimeFormat(const QString& dateString) {
  const QDateTime date = LocalDate(dateString);
  const qint64 age = SecondsSince(date);
  // For a past date less than a day old, an equal day of the month means the same date.
  if (age < DAY && date.date().day() == Today().day()) return FormatDate(date, "hh:mm tt");
  return FormatDate(date, age < 7 * DAY ? "dddd" : "dd/MM/yy");
}

QString DateTimeHelper::GetTimeAgoFormat(const QString& dateString, bool shortForm) {
  const QDateTime date = ParseDate(dateString);
  if (!date.isValid()) return "";
  const qint64 age = SecondsSince(date);
  for (const auto& unit : AGE_UNITS) {
    // 200 seconds hold no whole hour but 3 minutes: "3 minutes ago", or "3 mins". A future date
    // never reaches 1 and ends as "Now".
    const qint64 count = age / unit.seconds;
    if (count < 1) continue;
    const QString amount =
        Format("{0} {1}{2}", count, shortForm ? unit.shortName : unit.longName, count > 1 ? "s" : "");
    return shortForm ? amount : amount + " ago";
  }
  return "Now";
}

QString DateTimeHelper::GetTimeString(const QDateTime& time) {
  if (!time.isValid()) return "";
  const Span age(SecondsSince(time));
  if (age.days != 0) return age.days == 1 ? " yesterday" : FormatDate(time, "M/d/yyyy");
  if (age.hours != 0) return Format("{0} h", age.hours);
  return age.minutes != 0 ? Format("{0} m", age.minutes) : Format("{0} s", age.seconds);
}

// The count fits an `int` until 2081.
int DateTimeHelper::GetNowSeconds() { return static_cast<int>(SecondsSince(QDate(2013, 1, 1).startOfDay(Qt::UTC))); }
