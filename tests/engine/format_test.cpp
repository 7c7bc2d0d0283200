/*
 * Pins down how values turn into text and back: placeholders, number and date patterns, percent
 * encoding and enumeration names. The cases are literal pairs of input and expected text, with no
 * state shared between the tests. Parsing is held to refuse what it cannot read, while filling and
 * percent decoding leave such parts as they stand.
 */
#include "engine/text/format.h"

#include <gmock/gmock.h>

#include "engine/text/named_enum.h"

namespace {

NAMED_ENUM(Floor, int, Cellar = -1, Ground = 0, Roof = 100)

TEST(Format, FillsPlaceholdersOnce) {
  // The first argument is itself "{1}" and must come out untouched, so filled text is not searched
  // again. {2} has no argument and {x} no number, so both stay.
  EXPECT_EQ(Format("{1} {0} {1} {2} {x}", "{1}", true), "True {1} True {2} {x}");
  EXPECT_EQ(Format("{0}-{1:00}-{2:00}", 1999, 3, 12), "1999-03-12");
  EXPECT_EQ(Format("{0},{1},{2},{3}", 0.00001, -73.0, 1.1F, Floor::Roof), "0.00001,-73,1.1,100");
}

TEST(Format, NumbersFollowTheirPattern) {
  // 2.5 becomes 3, so a half does not go to the even neighbour, and -0.2 rounds to "0" without a
  // minus sign.
  const std::tuple<double, QString, QString> cases[] = {{2.5, "0", "3"},
                                                        {7, "00", "07"},
                                                        {1.5, "0.00", "1.50"},
                                                        {1.504, "0.##", "1.5"},
                                                        {2, "0.##", "2"},
                                                        {-0.2, "0", "0"},
                                                        {-1234567, "#,##0", "-1,234,567"}};
  for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text);
}

TEST(Format, DatesFollowTheirPattern) {
  // The offset is in seconds: -9000 is two and a half hours behind UTC, hence "-02:30".
  const QDateTime date({2026, 3, 8}, {0, 5, 9}, Qt::OffsetFromUTC, -9000);
  EXPECT_EQ(FormatDate(date, "yyyy-MM-ddTHH:mm:sszzz"), "2026-03-08T00:05:09-02:30");
  EXPECT_EQ(FormatDate(date, "dddd d MMMM yy - h:mm:tt"), "Sunday 8 March 26 - 12:05:AM");
}

TEST(Format, DatesWithoutAZoneAreUtc) {
  const QDateTime midnight({2024, 5, 1}, {0, 0}, Qt::UTC);
  // Texts with an offset name the same instant: 19:00 on 30 April at -05:00 is midnight UTC on 1
  // May. The one with slashes has the month first.
  for (const char* text : {"2024-05-01", "2024-05-01T00:00:00", "2024-05-01 00:00:00", "2024-05-01T00:00:00.0000000Z",
                           "2024-05-01T02:00:00+02:00", "2024-04-30T19:00:00-05:00", "05/01/2024 00:00:00"}) {
    EXPECT_EQ(ParseDate(text), midnight) << text;
  }
  for (const char* text : {"", "soon", "2024-13-01T00:00:00"}) EXPECT_FALSE(ParseDate(text).isValid()) << text;
}

TEST(Format, PercentEncodingRoundTrips) {
  EXPECT_EQ(PercentEncode("a b+é/%~"), "a%20b%2B%C3%A9%2F%25~");
  // A plus stays a plus, and a percent sign without two hex digits after it is kept.
  EXPECT_EQ(PercentDecode("a%20b+%C3%A9 100% %zz"), "a b+é 100% %zz");
}

TEST(Format, EnumerationsKnowTheirNames) {
  EXPECT_EQ(EnumName(Floor::Cellar), "Cellar");
  EXPECT_EQ(EnumName(Floor{7}), "7");
  EXPECT_EQ(ParseEnum<Floor>("Roof"), Floor::Roof);
  EXPECT_EQ(ParseEnum<Floor>("-1"), Floor::Cellar);
  // Names match by case. "7" is refused although Floor{7} can exist, whereas "-1" passes because
  // Cellar has that value.
  for (const char* text : {"", "roof", "7"}) EXPECT_FALSE(ParseEnum<Floor>(text));
}

}  // namespace
