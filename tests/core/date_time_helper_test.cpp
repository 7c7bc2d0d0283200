/*
 * Pins the texts that DateTimeHelper makes from dates and from counts of seconds. The fixture
 * freezes the engine's clock and sets the time zone before each test, so that every expected text
 * can be worked out by hand. The countdown formats take plain seconds and need neither.
 */
#include "core/helpers/date_time_helper.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/printing.h"

namespace {

using namespace DateTimeHelper;

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

/// A Wednesday at 10:00 on a device two hours east of UTC.
class DateTimeHelperTest : public testing::Test {
 protected:
  // POSIX zone names count westwards, so "EET-2" lies two hours ahead of UTC and 08:00 UTC becomes
  // 10:00.
  DateTimeHelperTest() {
    qputenv("TZ", "EET-2");
    engine.SetNow(now);
  }
  // A null value means that TZ was unset, which differs from set but empty.
  ~DateTimeHelperTest() override { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); }

  // A negative count gives a moment in the future.
  QString Ago(int seconds) const { return now.addSecs(-seconds).toString(Qt::ISODate); }

  // Member initialisers run before the constructor's body, so this still reads the outer TZ.
  const QByteArray zone = qgetenv("TZ");
  const QDateTime now{{2026, 3, 18}, {8, 0}, Qt::UTC};
  Engine engine;
};

TEST_F(DateTimeHelperTest, TellsAges) {
  // Units are cut, not rounded: 119 seconds is 1 minute.
  const std::tuple<int, QString, QString> cases[] = {{-5, "Now", "Now"},
                                                     {1, "1 second ago", "1 sec"},
                                                     {59, "59 seconds ago", "59 secs"},
                                                     {119, "1 minute ago", "1 min"},
                                                     {2 * HOUR, "2 hours ago", "2 hrs"},
                                                     {364 * DAY, "12 months ago", "12 mons"},
                                                     {365 * DAY, "1 year ago", "1 yr"}};
  for (const auto& [seconds, longForm, shortForm] : cases) {
    EXPECT_EQ(GetTimeAgoFormat(Ago(seconds), false), longForm);
    EXPECT_EQ(GetTimeAgoFormat(Ago(seconds), true), shortForm);
  }
  EXPECT_EQ(GetTimeString(now.addSecs(-5 * HOUR - 70)), "5 h");
  EXPECT_EQ(GetTimeString(now.addDays(-1)), " yesterday");
  EXPECT_EQ(GetTimeString(now.addDays(-10)), "3/8/2026");
}

TEST_F(DateTimeHelperTest, ShowsDatesInLocalTime) {
  // A date without a zone is read as UTC, so 10:00 becomes noon.
  EXPECT_EQ(GetTimeFormat("2024-05-01T10:00:00"), "Wed • May 01 • 12:00 PM");
  // Twenty hours ago is Tuesday 14:00.
  const std::tuple<int, QString, QString> cases[] = {{HOUR, "09:00 AM", "09:00 AM"},
                                                     {20 * HOUR, "02:00 PM", "Tuesday"},
                                                     {7 * DAY, "11/03 • 10:00 AM", "11/03/26"},
                                                     {365 * DAY, "18/03/25 • 10:00 AM", "18/03/25"}};
  for (const auto& [seconds, inChat, inList] : cases) {
    EXPECT_EQ(GetChatTimeFormat(Ago(seconds)), inChat);
    EXPECT_EQ(GetChatListTimeFormat(Ago(seconds)), inList);
  }
}

TEST_F(DateTimeHelperTest, AnUnreadableDateGivesNothing) {
  for (const QString& date : {QString(), QString("soon")}) {
    EXPECT_EQ(GetTimeFormat(date) + GetChatTimeFormat(date) + GetChatListTimeFormat(date) + GetTimeAgoFormat(date), "");
    EXPECT_FALSE(TimeHasPassed(date));
  }
  // The present moment has not passed yet.
  EXPECT_FALSE(TimeHasPassed(Ago(0)));
  EXPECT_TRUE(TimeHasPassed(Ago(1)));
}

TEST(DateTimeHelper, CountsDownInComponents) {
  // Components, not totals: 5405 seconds end in 30 minutes and 5 seconds, and 184 seconds are 3:4
  // without padding.
  EXPECT_EQ(GetTimeRemainingFormat(DAY + 5 * HOUR), "5 Hours");
  EXPECT_EQ(GetTimeRemainingFormatTwoUnits(HOUR + 1805), "30 Minutes, 5 Seconds");
  EXPECT_EQ(GetTimeRemainingShortFormat(DAY + 2 * HOUR + 184), "2:3:4");
  EXPECT_EQ(GetTimeRemainingShortFormat(2 * DAY + 9), "2D 0:0:9");
}

}  // namespace
