/*
 * Walks through lists of numbered posts and compares each page with a countdown, newest first. Add
 * publishes the posts, and Next fetches a page and replaces the token that the following call
 * sends. The token is shared by both directions and by all lists of a test, so the order of the
 * calls matters. Direction 0 leads to older posts and 1 to newer ones.
 */
#include "api_test_base.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// A wall whose posts are numbered in the order of their making, all in one millisecond.
class PagingTest : public ApiTest {
 protected:
  // With one time for all posts, the time alone cannot tell their order, and a page break that
  // relied on it would skip or repeat some.
  PagingTest() { seeder.SetNow(QDateTime::currentDateTimeUtc()); }

  void Add(int count) {
    while (count-- > 0) paths.append(Publish(ada, cafe, {{"text", QString("%1 #tea").arg(paths.size())}}));
  }

  /// Fetches a page with the latest token and keeps the new one.
  QStringList Next(const QString& list, int direction) {
    const QJsonValue page = Ok(ben, "GET " + list + QString("direction=%1&continuationToken=").arg(direction) + token);
    token = page["continuationToken"].toString();
    return Values(page, "text");
  }

  QStringList Rest(const QString& list, int direction) {
    QStringList all;
    // Older pages go behind what was gathered and newer ones in front, so the result runs from
    // newest to oldest either way. The empty page that ends the loop still renews the token.
    for (QStringList page; !(page = Next(list, direction)).isEmpty();) all = direction == 0 ? all + page : page + all;
    return all;
  }

  static QStringList Countdown(int from, int to) {
    QStringList texts;
    while (from >= to) texts.append(QString("%1 #tea").arg(from--));
    return texts;
  }

  const QString board = "/Walls/" + cafe + "/Posts?";
  QStringList paths;
  QString token;
};

TEST_F(PagingTest, OneTokenServesBothDirectionsWhileTheWallChanges) {
  Add(45);
  EXPECT_EQ(Next(board, 1), Countdown(44, 25));
  Add(25);
  // Posts 25 and 44 are the two edges of the page just read. The token has to keep its place even
  // though both are gone.
  Ok(ada, "DELETE " + paths[25]);
  Ok(ada, "DELETE " + paths[44]);
  // The newer page joins the posts already seen: 45 to 64, not the newest twenty, 50 to 69. The
  // remaining five come with the next call.
  EXPECT_EQ(Next(board, 1), Countdown(64, 45));
  EXPECT_EQ(Next(board, 0), Countdown(24, 5));
  EXPECT_EQ(Rest(board, 1), Countdown(69, 65));
  EXPECT_EQ(Rest(board, 0), Countdown(4, 0));
  Add(1);
  EXPECT_EQ(Rest(board, 1), Countdown(70, 70));
}

TEST_F(PagingTest, ThePageAroundAPostContinuesBothWays) {
  Add(40);
  const QString around = "GET /Walls/" + cafe + "/PostsAround?continuationToken=";
  // The first page holds 39 to 20, so the last token is that of post 20. The page around it has
  // ten posts on each side: 30 to 21, 20 itself, and 19 to 10.
  const QJsonValue page = Ok(ben, around + Listed(ben, "GET " + board, "continuationToken").last());
  EXPECT_EQ(Values(page, "text"), Countdown(30, 10));
  token = page["continuationToken"].toString();
  EXPECT_EQ(Rest(board, 0), Countdown(9, 0));
  EXPECT_EQ(Rest(board, 1), Countdown(39, 31));
  // An unknown token falls back to the first page here, while the plain list refuses it.
  EXPECT_EQ(Listed(ben, around + "unknown", "text"), Countdown(39, 20));
  ExpectRefused(ben, {"GET " + board + "continuationToken=unknown", "GET " + board + "direction=2"});
}

TEST_F(PagingTest, HashtagPagesKeepTheOrderTheyStartedIn) {
  Add(23);
  Ok(cy, "POST " + paths[0] + "/Likes");
  const QString list = "/Hashtags/Posts?hashtag=%23Tea&";
  // The single like lifts the oldest post to the top; the others follow from newest to oldest.
  EXPECT_EQ(Rest(list, 0), Countdown(0, 0) + Countdown(22, 1));
  EXPECT_THAT(Next(list, 1), IsEmpty());
  // This token starts the list anew, ordered by age alone, so the liked post is last again.
  token = "all";
  EXPECT_EQ(Rest(list, 0), Countdown(22, 0));
}

TEST_F(PagingTest, TheMaskOfAllCategoriesIncludesGeneralPostsOnlyInFeeds) {
  Publish(ada, cafe, {{"text", "general"}});
  Publish(ada, cafe, {{"text", "food"}, {"category", 4}});
  // 254 is 2 + 4 + ... + 128, which lacks the 1 of general posts. A wall's board takes the mask
  // literally, but the feed and the area read it as everything.
  EXPECT_THAT(Listed(ben, "GET " + board + "category=254", "text"), ElementsAre("food"));
  EXPECT_THAT(Listed(ben, "GET " + board + "category=1", "text"), ElementsAre("general"));
  EXPECT_THAT(Listed(ben, "GET /Walls/" + cafe + "/Feed?category=254", "text"), ElementsAre("food", "general"));
  EXPECT_THAT(Listed(ben, "GET /Area/Posts?category=254&" + AROUND_CAFE, "text"), ElementsAre("food", "general"));
}
