/*
 * Checks the text helpers, mostly with pairs of input and result: postal and email addresses,
 * links, mentions, counts and encodings. The cases share no state, so each can be read and changed
 * alone, and edge cases such as empty text or an index past the end stand beside the plain ones.
 */
#include "core/helpers/text_helper.h"

#include <gmock/gmock.h>
#include "support/printing.h"

namespace {

using namespace TextHelper;

TEST(TextHelper, FindsCityAndCountry) {
  // Four parts give the second and the last. Digits and the dot are stripped from the last part,
  // so 10-115 Landia. becomes Landia, and a part left empty is skipped.
  const std::pair<QString, QString> cases[] = {
      {"12 Harbour Road, Port Town, North District, Landia", "Port Town, Landia"},
      {"Port Town, North, 10-115 Landia.", "Landia"},
      {"1 Quay, Port Town, North, .", "Port Town"},
      {"1, 2, 3, 4", ""},
      {"", ""}};
  for (const auto& [address, shown] : cases) EXPECT_EQ(GetCityAndCountry(address), shown);
}

TEST(TextHelper, RecognisesEmailAddresses) {
  for (const char* good : {"a@ex.co", "ann.lee-2@mail.example.org", "zoë@example.com"})
    EXPECT_TRUE(IsEmailValue(good)) << good;
  for (const char* bad :
       {"", " ", "1@ex.co", "ann@example", "ann..lee@ex.co", "ann@ex.co\n", "a b@ex.co", "ann@10.0.0.1"}) {
    EXPECT_FALSE(IsEmailValue(bad)) << bad;
  }
}

TEST(TextHelper, WrapsEachWebAddressOnce) {
  const auto link = [](QString address, QString shown) {
    return "<#1395ED><link=\"" + address + "\">" + shown + "</link></color>";
  };
  const QString site = "www.example.com";
  // 15 and 13 characters make 28, which is still shown whole. With one more, the shown text
  // becomes the first 9, three dots and the last 16, again 28, while the link keeps the full
  // address.
  const QString longest = site + "/123456789012";
  EXPECT_EQ(ProcessURLs(site + " " + site + " " + longest),
            link(site, site) + " " + link(site, site) + " " + link(longest, longest));
  EXPECT_EQ(ProcessURLs(longest + "3\"x"), link(longest + "3", "www.examp...om/1234567890123") + "\"x");
  // An invitation link holds another address and a secret; a colon after an address ends the sentence's clause.
  const QString invitation = "https://tirvo.example/open/?link=https://tirvo.example/1000/c1/a+b%3D/u1&efr=1";
  EXPECT_EQ(ProcessURLs("Join: " + invitation), "Join: " + link(invitation, "https://t.../a+b%3D/u1&efr=1"));
  EXPECT_EQ(ProcessURLs("See www.example.com: it is new"), "See " + link(site, site) + ": it is new");
}

TEST(TextHelper, HighlightsMentions) {
  const auto mention = [](QString text) { return TextToColoredFormat(text, {}, true); };
  EXPECT_EQ(MentionsIntoHTMLFormat("<b>hi</b> @ann!", {}), "hi " + mention("@ann") + "!");
  // A listed name may hold a space and wins over the shorter @blue; an unlisted mention ends with
  // its word.
  EXPECT_EQ(MentionsIntoHTMLFormat("@blue fox and @blue", {"@blue fox"}),
            mention("@blue fox") + " and " + mention("@blue"));
  EXPECT_EQ(ReplaceMentionColor(mention("@ann"), "FFFFFF"), "<color=#FFFFFF><b>@ann</b></color>");
}

TEST(TextHelper, FindsTheWordBeforeTheCaret) {
  const std::pair<int, QString> cases[] = {{7, "@ann"}, {5, "@a"}, {3, ""}, {2, "hi"}, {0, ""}, {8, ""}};
  for (const auto& [index, word] : cases) EXPECT_EQ(GetWordAtIndex("hi @ann", index), word) << index;
}

TEST(TextHelper, ShortensCountsAndTexts) {
  // Counts are cut, not rounded, and a unit starts only above its threshold: 1000 stays whole
  // while 1999 becomes 1K.
  const std::pair<int, QString> cases[] = {
      {1000, "1000"}, {1999, "1K"}, {1'000'000, "1000K"}, {1'000'000'000, "1000M"}, {2'000'000'000, "2B"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(CompactIntStringFormat(count, "0"), text);
  EXPECT_EQ(Truncate("abc", 3, "..."), "abc");
  // The tree takes two UTF-16 units, so a cut after 3 would split it; it is dropped whole.
  EXPECT_EQ(Truncate("ab🌳", 3, "..."), "ab...");
}

TEST(TextHelper, EncodesAndHashesUtf8) {
  EXPECT_EQ(Base64Decode(Base64Encode("é?>")), "é?>");
  EXPECT_FALSE(Base64Decode("a*b=") || Base64Decode("abcde"));
  EXPECT_TRUE(VerifyHashSHA256("abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
  EXPECT_EQ(SecurityHelper::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_NE(CreateSalt(16), CreateSalt(16));
}

}  // namespace
