/*
 * Turns a date text into a QDate, with 1 January of year 1 for unreadable input.
 */
#include "accounts/signin/birth_date.h"

QDate BirthDate::Parse(const QString& text) {
  // Cuts off a time of day after a blank or a T: "1990-05-07T00:00:00" leaves "1990-05-07", which
  // has no slash and is read as ISO.
  const QString day = text.section(' ', 0, 0).section('T', 0, 0);
  const QDate date = day.contains('/') ? QDate::fromString(day, "M/d/yyyy") : QDate::fromString(day, Qt::ISODate);
  return date.isValid() ? date : QDate(1, 1, 1);
}
