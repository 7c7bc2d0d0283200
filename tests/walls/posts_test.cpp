/*
 * Tests how posts look and behave on their cards, in comments, in input fields and in the nearby
 * list. Text that piles up marks is checked by comparing pictures taken with and without it, while
 * the card tests call the handlers of a WallPostItem and then look at the record, the recorded
 * requests and the screens that open. CardOfNewPost supplies a fresh post through the server
 * before the board is opened. Replies are held or refused to check that late or failed answers
 * reach the right record.
 */
#include "core/helpers/popup_paths.h"
#include "core/screens/records/walls_screens.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "posts/post_text.h"
#include "posts/wall_post_item.h"
#include "support/chats.h"
#include "support/composing.h"
#include "support/harness.h"
#include "support/hostile_text.h"
#include "support/town_feed.h"
#include "ui/list/cell.h"
#include "walls/comments/wall_popup_comment_block.h"
#include "walls/hashtags/wall_explore_hashtag_item.h"
#include "walls/hashtags/wall_explore_nearby_popup.h"

namespace {

/// The board of Corner Cup, on which `author` has just posted.
WallPostItem* CardOfNewPost(Harness& app, const QString& author, const QString& text) {
  // The post is made before the board opens, so it is part of what the board loads. If no card has
  // exactly this text, the result is null.
  app.server.Call(author, "POST /v1/Walls/" + Town::WallId("Corner Cup") + "/Posts", QJsonObject{{"text", text}});
  app.Open(WallPanelArgs{.wallId = Town::WallId("Corner Cup")});

  return app.All<WallPostItem>().Find([&](auto* card) { return card->BoundPost()->text == text; });
}

/// How many pixels outside `box` change when `drawn` is hidden.
int PixelsDrawnOutside(Harness& app, QQuickItem* drawn, const QQuickItem* box) {
  const QImage shown = app.Grab();
  // Opacity leaves the layout as it is, so the two pictures differ just by what the item draws.
  // Anything else that moves between them would be counted too, so the screen should be settled
  // first. The item is expected to have been fully opaque, as that is what it is set back to.
  drawn->setOpacity(0);
  const QImage hidden = app.Grab();
  drawn->setOpacity(1);
  const double scale = shown.devicePixelRatio();
  const QRectF bounds = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
  // Scene units are turned into picture pixels and rounded outwards, so a pixel partly covered by
  // the edge counts as inside. At a scale of 1.5, a left edge at 10.5 gives 15.75 and thus pixel
  // 15.
  const QRect inside(QPoint(std::floor(bounds.left() * scale), std::floor(bounds.top() * scale)),
                     QPoint(std::ceil(bounds.right() * scale), std::ceil(bounds.bottom() * scale)));
  int outside = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x)
      outside += !inside.contains(x, y) && shown.pixel(x, y) != hidden.pixel(x, y);
  }
  return outside;
}

/// The same for the label of that text and the item that carries its `Cell`.
template <class Cell>
int PixelsDrawnOutsideTheCell(Harness& app, const QString& text) {
  auto labels = app.All<Label>();
  labels.RemoveIf([&](Label* each) { return each->Text() != text; });
  // A missing label gives -1, not 0, so a test that expects nothing outside fails instead of
  // passing on a text that was never shown.
  if (labels.empty()) return -1;
  Label* label = labels.back();
  return PixelsDrawnOutside(app, label, Objects::GetComponentInParent<Cell>(label)->Item());
}

QQuickItem* ButtonOf(Harness& app, WallPostItem* card, const QString& name) {
  // Several cards carry a button of the same name; the one wanted lies inside this card.
  return app.FindAll(name).Find([&](QQuickItem* item) { return card->Item()->isAncestorOf(item); });
}

}  // namespace

TEST(PostText, PiledUpMarksStayInsideTheirCard) {
  Harness app({.user = Town::MAYA});
  const QString text = PiledUpMarks();
  ASSERT_TRUE(CardOfNewPost(app, Town::JONAS, text));
  EXPECT_EQ(PixelsDrawnOutsideTheCell<BaseCell>(app, text), 0) << "on the board";

  const auto post = PostsOf(app, "Corner Cup").front();
  // The second, plain comment gives the piled-up one a neighbour in the list.
  for (const QString& comment : {text, QString("Under the pile")}) {
    app.server.Call(Town::JONAS, "POST /v1/Walls/" + post->wall->id + "/Posts/" + post->postId + "/Replies",
                    QJsonObject{{"text", comment}});
  }
  app.Back();
  app.Open(PostCommentsArgs{.wall = post->wall, .post = post});
  EXPECT_EQ(PixelsDrawnOutsideTheCell<WallPopupCommentBlock>(app, text), 0) << "among the comments";
}

TEST(PostText, PiledUpMarksStayInsideTheInputs) {
  Harness app({.user = Town::MAYA});
  const auto post = PostsOf(app, "Corner Cup").front();
  const std::pair<std::function<void()>, QString> inputs[] = {
      {[&] { Composing::OpenAtCafe(app); }, Composing::INPUT},
      {[&] { app.Open(PostCommentsArgs{.wall = post->wall, .post = post}); }, "Write a comment"},
      {[&] { Chats::Open(app, Chats::SAIL); }, "Message"},
      {[&] { app.Open(Constants::POPUP_NAME_SEND_FEEDBACK); }, "Your feedback"},
  };
  for (const auto& [open, placeholder] : inputs) {
    open();
    // The search finds whichever item shows the placeholder, and the loop below climbs from there
    // to the field around it, or to null if there is none.
    QQuickItem* found = app.Find(placeholder);
    while (found && !qobject_cast<InputField*>(found)) found = found->parentItem();
    auto* input = qobject_cast<InputField*>(found);
    ASSERT_TRUE(input) << placeholder.toStdString();
    input->SetText(PiledUpMarks());
    app.Settle();
    // The text's own lines, not the label over a form's box.
    const QList<QQuickItem*> parts = input->childItems();
    auto* lines = *std::ranges::find_if(parts, [](auto* part) { return part->property("editor").isValid(); });
    // The lines serve as both the item hidden and the box, so they must not draw beyond their own
    // bounds.
    EXPECT_EQ(PixelsDrawnOutside(app, lines, lines), 0) << placeholder.toStdString();
    app.ui->CloseAllOpenedPopupsExceptHome(true, false);
    app.Settle();
  }
}

TEST(PostText, LinksOnlyHashtagsThatStartAWordAndHaveALatinLetter) {
  // "#1a" counts because one Latin letter is enough, while "#12" has none and "a#b" does not start
  // a word. Text without a valid hashtag comes back unchanged.
  for (const char* text : {"#one", "a #b_2", "#1a"}) EXPECT_TRUE(PostText::WithLinks(text).contains("<link=#")) << text;
  for (const char* text : {"a#b", "#12", "#قهوة", "#"}) EXPECT_EQ(PostText::WithLinks(text), QString(text));
}

TEST(PostCard, UndoesAFailedLikeOnThePostThatWasLiked) {
  Harness app({.user = Town::MAYA});
  WallPostItem* card = CardOfNewPost(app, Town::JONAS, "Like me");
  // Kept apart from the card, which is given another post further down.
  const auto post = card->BoundPost();
  card->OnPressedLike();
  app.Settle();
  card->OnPressedLikesCount();
  EXPECT_TRUE(app.SeesSoon("1 Like"));

  app.http.Refuse("DELETE .*/Likes");
  card->OnPressedLike();
  // The count drops at once, before the server has refused the change.
  EXPECT_EQ(post->likesCount, 0);
  const auto other = MakeRef<PostData>();
  // The card shows another post by the time the refusal arrives. The undo must restore the like on
  // the first post, from 0 back to 1, and leave the new one at 0.
  card->Setup(nullptr, other, WallPostItemViewType::Normal);
  // This record has neither a wall nor an id filled in here, and pressing like or going there must
  // leave it unchanged.
  card->OnPressedLike();
  card->OnPressedGoThere();
  app.Settle();
  EXPECT_TRUE(post->iLikeIt && post->likesCount == 1);
  EXPECT_EQ(other->likesCount, 0);
}

TEST(PostCard, LinksOpenTheBrowserOrAHashtagThatCanBeFollowed) {
  Harness app({.user = Town::MAYA});
  WallPostItem* card = CardOfNewPost(app, Town::JONAS, "Fresh #beans");
  // A "#" inside an address does not make it a hashtag; only the missing scheme is added, and the
  // capitals stay.
  card->OnPressHyperlink("WWW.example.org/#top");
  EXPECT_EQ(app.platform.device.openedUrls.back(), "https://WWW.example.org/#top");
  card->OnPressHyperlink("#nosuchtag");
  EXPECT_TRUE(app.SeesSoon("Cannot get data for this HashTag"));
  card->OnPressHyperlink("#beans");
  app.Settle();
  app.Tap("Follow");
  EXPECT_EQ(app.http.Last("POST .*/Hashtags/Follow").Query("hashtag"), "beans");
  EXPECT_TRUE(app.Sees("Unfollow"));

  QQuickItem* goThere = app.Find("Take Me There");
  ASSERT_TRUE(goThere);
  // Read before the tap, since the tap leaves this screen and the card may be gone afterwards.
  const QString postId = Objects::GetComponentInParent<WallPostItem>(goThere)->BoundPost()->postId;
  app.Tap(goThere);
  EXPECT_TRUE(app.StepUntil([&] { return app.Top() == "Feed/V3FeedViewPopup"; }));
  const auto events = app.http.Sent("/UsageEvents");
  // Other events may have been sent as well, so the right one is found by name and not by
  // position.
  const auto there = events.Find([](const auto& sent) { return sent.Json()["name"] == "Take Me There"; });
  EXPECT_EQ(there.Json()["properties"], QJsonObject({{"postId", postId}, {"wallId", Town::WallId("Corner Cup")}}));
}

TEST(PostCard, IsSharedAndReportedByOthersAndDeletedByItsAuthor) {
  Harness app({.user = Town::MAYA});
  WallPostItem* card = CardOfNewPost(app, Town::JONAS, "Buy now");
  app.Tap(ButtonOf(app, card, "Share"), 1);
  const QJsonObject event = app.http.Last("/UsageEvents").Json();
  EXPECT_EQ(event["name"], "Share Clicked");
  EXPECT_EQ(event["properties"], QJsonObject({{"ShareType", "Post"}, {"PostId", card->BoundPost()->postId}}));
  // The first Share opened the share screen; this second one hands the post to the platform,
  // exactly once.
  app.Tap("Share");
  EXPECT_EQ(app.platform.share.requests.size(), 1U);
  app.Back();
  card->OnPressedOpenPostProperties();
  app.Settle();
  // The menu for another person's post has no entry for deleting it. Below, the same menu on
  // Maya's own post does.
  EXPECT_FALSE(app.Find("Delete post"));
  app.Tap("Report post");
  app.Tap("It's spam");
  EXPECT_EQ(app.http.Last("/Reports").Query("reportType"), "Spam");
  app.Back();

  CardOfNewPost(app, Town::MAYA, "Oops")->OnPressedOpenPostProperties();
  app.Settle();
  app.Tap("Delete post");
  EXPECT_TRUE(app.Sees("Post deleted successfully"));
  EXPECT_FALSE(app.Find("Oops"));
  // With "Oops" gone, the post before it is the newest again, so nothing else was deleted.
  EXPECT_EQ(PostsOf(app, "Corner Cup").front()->text, "Buy now");
}

TEST(PostCard, TheShareCardShowsItsAuthorAsWritten) {
  Harness app({.user = Town::MAYA});
  const auto author = MakeRef<UserProfileData>();
  author->name = "<i>Bo</i> & Co";
  author->handle = "bo<b>";
  app.Open(WallPostShareArgs{.author = author, .text = "Hello"});
  // The tags and the ampersand in the name and handle must appear as characters and not style the
  // line.
  EXPECT_TRUE(app.Sees("<i>Bo</i> & Co ( @bo<b> )"));
}

TEST(Nearby, ShowsOnlyTheLatestRequestAndLoadsPostsWhenTheFocusHashtagIsMissing) {
  Harness app({.user = Town::MAYA});
  app.profile->UserInfo()->CustomExploreText = "#coffee";
  // The failed trending request leaves the list without its focus hashtag, and the posts must be
  // asked for all the same.
  app.http.Refuse("/Trending", 500, 1);
  app.http.Hold("/TopPosts");
  auto* nearby = app.Open<WallExploreNearbyPopup>(WallExploreNearbyArgs{});
  EXPECT_EQ(app.http.Count("/TopPosts"), 1);
  // The recent posts arrive while the top posts are still held. When the older answer is let
  // through, it must not replace the list: same first record, same length.
  app.Tap("Recent");
  const auto newest = nearby->Posts()[0];
  const int count = nearby->Posts().Count();
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_TRUE(nearby->Posts()[0] == newest && nearby->Posts().Count() == count);
  app.Back();

  // Trending answers this time, so the focus hashtag exists and Recent asks for the posts of that
  // hashtag.
  app.Open(WallExploreNearbyArgs{});
  app.Tap("Recent");
  EXPECT_EQ(app.http.Last("/Hashtags/Posts").Query("continuationToken"), "all");
  app.http.ForgetSent();
  // Tapping the first hashtag item switches the list back to all nearby posts. The record was
  // cleared just before, so the one request belongs to this tap.
  app.Tap(app.All<WallExploreHashtagItem>().front()->Item());
  EXPECT_EQ(app.http.Count("/Nearby/Posts"), 1);
}

TEST(Nearby, PagesOlderPostsNearTheEndAndNewerOnesOnlyOnARealPull) {
  Harness app({.user = Town::MAYA});
  auto* nearby = app.Open<WallExploreNearbyPopup>(WallExploreNearbyArgs{});
  app.Tap("Recent", 1);
  // A drag of 200 is too short to fetch anything in this direction, while the one of 1800 below
  // must send exactly one request.
  app.Drag({500, 1500}, {500, 1300}, 0.3, 1);
  EXPECT_EQ(app.http.Count("/Nearby/Posts.*direction=1"), 0);
  app.Drag({500, 1900}, {500, 100}, 0.6, 1);
  EXPECT_EQ(app.http.Count("/Nearby/Posts.*direction=1"), 1);
  // Scrolls in small steps until a page is added to the first 20 posts, and gives up after 60
  // turns so that a list that never grows fails the test instead of hanging it.
  for (int turn = 0; turn < 60 && nearby->Posts().Count() == 20; ++turn) app.Wheel(app.Centre(), -10), app.Step(0.3);
  EXPECT_GT(nearby->Posts().Count(), 20);
}

// The menu and the report take records of the same fields; each screen takes only its own.
TEST(PostCard, TheMenuAndTheReportTakeOnlyTheirOwnRecords) {
  Harness app({.user = Town::MAYA});
  const auto post = PostsOf(app, "Corner Cup").front();
  // Both records hold a wall and a post, so mixing them up would be easy to miss. The wrong type
  // must throw and leave no half-opened screen behind.
  EXPECT_THROW(app.ui->ShowPopup(SendReportArgs::ID, false, Args::Of(PostPropertiesArgs{post->wall, post})),
               std::logic_error);
  EXPECT_FALSE(app.IsOpen(SendReportArgs::ID));
  app.Open(SendReportArgs{post->wall, post});
  EXPECT_TRUE(app.IsOpen(SendReportArgs::ID));
}
