#pragma once

#include <QDateTime>
#include <QString>

/// The short texts for dates and time spans. A date text is the server's, taken as UTC unless it names a zone and shown
/// in local time; one that is absent or unreadable gives empty text. Spans are in seconds.
namespace DateTimeHelper {

/// False for an unreadable date.
bool TimeHasPassed(const QString& date);

/// "5 Hours": the largest component that is at least 2.
QString GetTimeRemainingFormat(double remainingTime);
/// "5 Hours, 12 Minutes".
QString GetTimeRemainingFormatTwoUnits(double remainingTime);
/// "5:12:3", or "2D 5:12:3" from two days on.
QString GetTimeRemainingShortFormat(double remainingTime);

/// "Wed • Mar 18 • 07:30 PM".
QString GetTimeFormat(const QString& dateString);
/// The same, in the date's own zone.
QString GetTimeFormat(const QDateTime& date);
QString GetChatTimeFormat(const QString& dateString);
QString GetChatListTimeFormat(const QString& dateString);
/// "3 minutes ago", or in the short form "3 mins".
QString GetTimeAgoFormat(const QString& dateString, bool shortForm = false);
/// "12 m", "5 h", " yesterday" or the date.
QString GetTimeString(const QDateTime& time);

/// Whole seconds since the start of 2013: the clock by which tokens expire.
int GetNowSeconds();

}  // namespace DateTimeHelper
