/*
 * Runs the whole app against a fake town server and checks the wall screen from opening to
 * posting, along with the screens it leads to. Most tests open a board through OpenBoard or a push
 * message, act by tap, drag or wheel, then compare the posts on the board with the requests that
 * were sent. Routes can be refused, held or given a fixed answer, some for a single request only,
 * so the order of setting a route and acting matters. Steps leave time for loading and animations,
 * and several tests check afterwards that the loading icon has not been left up.
 */
#include <QQmlProperty>

#include "core/profile/i_user_profile.h"
#include "core/screens/records/walls_screens.h"
#include "engine/text/markup.h"
#include "support/harness.h"
#include "support/town_feed.h"
#include "ui/animations/loading_animations.h"
#include "walls/board/wall_popup.h"

namespace {

constexpr char BOARD[] = "V2WallPanel";
// The escaped question mark asks for a real query, and GET keeps out the sending of a post, which
// uses the same path.
constexpr char PAGE[] = R"(GET .*/Posts\?)";

WallPopup* OpenBoard(Harness& app, const QString& place = "Corner Cup") {
  return app.Open<WallPopup>(WallPanelArgs{.wallId = Town::WallId(place)});
}

}  // namespace

TEST(Board, PagesBothWaysAndFiltersByCategoryWithoutComplainingOfTheAbortedPage) {
  Harness app({.user = Town::MAYA});
  WallPopup* board = OpenBoard(app);
  EXPECT_EQ(board->Posts().Count(), 20);
  EXPECT_EQ(app.http.Last(PAGE).Query("category"), "0");

  // Goes straight to the server in another user's name, so the board learns of the post only when
  // it is pulled down.
  app.server.Call(Town::JONAS, "POST /v1/Walls/" + Town::WallId("Corner Cup") + "/Posts",
                  QJsonObject{{"text", "Just in"}});
  app.Drag({500, 1400}, {500, 300}, 0.5);
  EXPECT_TRUE(app.SeesSoon("Just in"));
  // Scrolls until an older page arrives, giving up after 60 turns. The 20 first posts and the new
  // one make 21, and a further page of 20 makes 41.
  for (int turn = 0; turn < 60 && board->Posts().Count() == 21; ++turn) app.Wheel(app.Centre(), -10), app.Step(0.3);
  EXPECT_EQ(board->Posts().Count(), 41);

  // Holds the page for "Deal" so that "Food" is tapped while it is pending. The board drops the
  // first request and must not report that as a failure.
  app.http.Hold(PAGE, 1);
  app.Tap("Deal");
  app.Tap("Food");
  EXPECT_EQ(app.http.Last(PAGE).Query("category"), "4");
  EXPECT_EQ(board->Posts()[0]->category, PostCategoryType::Food);
  EXPECT_FALSE(app.Find(WallPopup::CANNOT_GET_POSTS));
  EXPECT_FALSE(board->IgnoreScrollMove());
}

TEST(Board, ShowsEpisodesEventsAndNoWritingRowOnARestrictedWall) {
  Harness app({.user = Town::JONAS});
  OpenBoard(app, "Founders Green");
  const auto episode = WallOf(app, "Founders Green")->episodes.front();
  app.Tap(episode->title);
  EXPECT_EQ(app.http.Last(PAGE).Query("episodeId"), episode->id);
  EXPECT_FALSE(app.ui->IsLockedUI());
  app.Back();

  app.Open(WallPanelArgs{.wallId = "7e1f0a11-0000-4000-8000-000000000001"});
  EXPECT_TRUE(app.Sees("All"));
  EXPECT_FALSE(app.Find("Write on this wall"));
  app.Back();

  OpenBoard(app, "Museum of Modern Colour");
  // With the event's own posts refused, the list still holds the one event that was tapped and
  // shows the error beside it.
  app.http.Refuse("/Events");
  app.Tap(app.All<IntegrationTabItem>().front()->Item());
  EXPECT_EQ(app.All<PostListPopup>().back()->Posts().Count(), 1) << "the tapped event stays";
  EXPECT_TRUE(app.Sees(WallPopup::CANNOT_GET_POSTS));
}

TEST(Board, TakesATextPostAndACheckInFromNearbyOnly) {
  Harness app({.user = Town::MAYA});
  WallPopup* board = OpenBoard(app);
  app.Fill("Write on this wall", "<b>Hello #there");
  // Refuses one request only. The second tap on Send works without typing again, so a failed send
  // must leave the draft in place.
  app.http.Refuse("POST .*/Posts", 500, 1);
  app.Tap("Send");
  EXPECT_TRUE(app.Sees("Cannot send post for this wall"));
  app.Tap("Send", 2);
  // What the user types is not markup: the tag is stored escaped and appears as plain text.
  EXPECT_EQ(board->Posts()[0]->text, EscapeMarkup("<b>Hello #there"));
  EXPECT_FALSE(board->IgnoreScrollMove());
  board->OnPressedPostsOnTop();
  app.Step(2);

  const auto place = WallOf(app, "Corner Cup")->indicatorPosition;
  // A thousandth of a degree of latitude is about 111 metres, which is too far to check in. Taking
  // off 0.0002 leaves about 89 metres, which is near enough.
  app.platform.location.position = GeoPoint{place->latitude + 0.001, place->longitude};
  app.Tap("Check in");
  app.Tap("Check in here", 2);
  // Two are the text post's failed and successful attempts, so the check-in from too far away sent
  // nothing.
  EXPECT_EQ(app.http.Count("POST .*/Posts"), 2);
  app.platform.location.position->latitude -= 0.0002;
  app.Tap("Check in here", 3);
  EXPECT_TRUE(app.Sees("You Checked-In"));
}

TEST(Board, EnterSendsWhatIsWrittenOnTheWall) {
  Harness app({.user = Town::MAYA});
  WallPopup* board = OpenBoard(app);
  app.Fill("Write on this wall", "Open till late");
  app.Key(Qt::Key_Return);
  app.Step(2);
  // One press of Enter must send one post, not two.
  EXPECT_EQ(app.http.Count("POST .*/Posts"), 1);
  EXPECT_EQ(board->Posts()[0]->text, "Open till late");
}

TEST(Board, JumpsToAPostAndNeverLeavesTheLoadingIconUp) {
  Harness app({.user = Town::MAYA});
  // The last post in the list, so the board has to travel to it rather than find it at the top.
  const auto post = PostsOf(app, "Corner Cup").back();
  const QMap<QString, QString> push{{"ActionType", "301"},
                                    {"wallId", post->wall->id},
                                    {"postId", post->postId},
                                    {"continuationToken", post->continuationToken}};
  app.OpenPush(push);
  app.Step(4);
  EXPECT_EQ(app.Top(), BOARD);
  EXPECT_FALSE(app.ui->IsLockedUI());
  const auto card = app.All<BasePostItem>().Find([&](auto* item) { return item->BoundPost()->postId == post->postId; });
  ASSERT_TRUE(card);
  EXPECT_NEAR(card->Item()->mapToItem(card->ScrollRect(), {}).y(), 156, 1) << "right under the pinned categories";
  app.Back();

  // Pairs a refused route with the message it must lead to. The empty route stands for a page that
  // arrives without posts, which means that the post is gone.
  const std::pair<const char*, const char*> failures[] = {{R"(GET .*/Walls/[^/]*$)", "Cannot get data for this wall"},
                                                          {PAGE, WallPopup::CANNOT_GET_POSTS},
                                                          {"PostsAround", WallPopup::CANNOT_GET_POSTS},
                                                          {"", "This post no longer exists."}};
  // The first character tells the cases apart: an empty string starts with a zero and takes the
  // second branch. Refusals last for one request, so they do not leak into the next round, and the
  // lasting empty answer comes last.
  for (const auto& [refused, message] : failures) {
    *refused ? app.http.Refuse(refused, 500, 1) : app.http.Answer(PAGE, R"({"data": []})");
    app.OpenPush(push);
    EXPECT_TRUE(app.SeesSoon(message));
    // Waits past the message, because the icon must be down in the end whichever request failed.
    app.Step(5);
    EXPECT_FALSE(app.ui->IsLockedUI()) << refused;
    app.Back();
  }
}

TEST(Board, AWallThatFailsOrStallsLeavesItsPlaceholdersForWhatWentWrong) {
  Harness app({.user = Town::MAYA});
  const QString wall = R"(GET .*/Walls/[^/]*$)";
  for (const bool stalls : {false, true}) {
    SCOPED_TRACE(stalls ? "stalls" : "fails");
    stalls ? app.http.Hold(wall, 1) : app.http.Refuse(wall, 500, 1);
    auto* board = OpenBoard(app, "Town Library");
    // True while at least one skeleton on the board is still animating.
    const auto showsBones = [&] {
      return Objects::GetComponentsInChildren<SkeletonFadeImageAnimation>(board->Item())
          .Any(std::mem_fn(&Behaviour::IsActive));
    };
    if (stalls) {
      // A stalled wall keeps its placeholders at 25 seconds. After 6 more, and the 4 that both
      // cases wait, it has given up and looks the same as a wall that failed.
      app.Step(25);
      EXPECT_TRUE(showsBones());
      app.Step(6);
    }
    app.Step(4);
    EXPECT_FALSE(showsBones());
    EXPECT_TRUE(app.Sees(WallHeader::NO_WALL));
    // A wall that could not be loaded must not claim to be empty.
    EXPECT_FALSE(app.Sees("No posts to show."));
    EXPECT_FALSE(app.ui->IsLockedUI());
    if (!stalls) app.Shot("V2WallPanel-failed");
    app.Back();
  }
  // Here the wall itself arrives and only its page of posts is refused, so the board offers
  // another try, which must send exactly one request.
  app.http.Refuse(PAGE, 500, 1);
  OpenBoard(app, "Town Library");
  app.Step(4);
  EXPECT_TRUE(app.Sees(WallPopup::CANNOT_GET_POSTS));
  EXPECT_FALSE(app.Sees("No posts to show."));
  const int pages = app.http.Count(PAGE);
  app.Tap("Try again");
  app.Settle();
  EXPECT_EQ(app.http.Count(PAGE), pages + 1);
  EXPECT_FALSE(app.Find("Try again"));
}

TEST(Board, PullingAboveAnOlderPostBringsTheNewerOnesNewestFirst) {
  Harness app({.user = Town::MAYA});
  WallPopup* board = OpenBoard(app);
  // Loads at least 41 posts the ordinary way, so that their order can serve as the reference for
  // the board opened further down.
  for (int turn = 0; turn < 60 && board->Posts().Count() < 41; ++turn) app.Wheel(app.Centre(), -10), app.Step(0.3);
  QStringList newestFirst;
  for (int index = 0; index < board->Posts().Count(); ++index) newestFirst << board->Posts()[index]->postId;
  // Far enough down that newer posts exist above the part that the push message loads.
  const auto old = board->Posts()[35];
  app.Back();

  app.OpenPush({{"ActionType", "301"},
                {"wallId", old->wall->id},
                {"postId", old->postId},
                {"continuationToken", old->continuationToken}});
  app.Step(4);
  board = app.ui->FindOpenedPopup<WallPopup>(BOARD);
  ASSERT_TRUE(board);
  const int around = board->Posts().Count();
  // Goes to the top first: the drag asks for newer posts only from there.
  board->OnPressedPostsOnTop();
  app.Step(2);
  app.Drag({500, 1400}, {500, 300}, 0.5, 2);
  ASSERT_GT(board->Posts().Count(), around);
  const int first = newestFirst.indexOf(board->Posts()[0]->postId);
  for (int index = 0; index < board->Posts().Count(); ++index) {
    // The board must be an unbroken run of the reference order. If its first post is number 10
    // there, row 3 has to be number 13; a gap, a repeat or a page put in backwards breaks the sum.
    EXPECT_EQ(newestFirst.indexOf(board->Posts()[index]->postId), first + index) << index;
  }
}

TEST(Board, InSearchModeAsksForPostsOnlyOnceMaximizedEvenBeforeTheWallHasCome) {
  Harness app({.user = Town::MAYA});
  // Forgets what starting the app requested, so that the counts begin at zero.
  app.http.ForgetSent();
  app.http.Hold(R"(GET .*/Walls/[^/]*$)");
  auto* board = app.Open<WallPopup>(WallPanelArgs{.wallId = Town::WallId("Town Library"), .searched = true});
  app.Tap("Add to favorites");
  EXPECT_TRUE(app.Sees("Cannot get data for this wall"));
  // Tapped while the wall is still held, so no page can be asked for yet. The board has to
  // remember the tap and load the posts once the wall is there.
  app.Tap("See posts");
  EXPECT_EQ(app.http.Count(PAGE), 0);
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_FALSE(board->Posts().IsEmpty());

  app.Tap("Add to favorites");
  EXPECT_TRUE(app.profile->FavoriteWallData().contains(Town::WallId("Town Library")));
  app.http.Refuse("DELETE .*/Favorites");
  app.Tap("Remove from favorites");
  // The removal was refused, so the button must still offer it.
  EXPECT_TRUE(app.Sees("Remove from favorites"));
}

TEST(WallChoices, OpensAChatOrThePublicFeed) {
  Harness app({.user = Town::MAYA});
  app.Open(WallChoicesArgs{.wall = WallOf(app, "Forno Rosso")});
  QQuickItem* chats = Objects::Find("Chats here");
  // Layout.maximumHeight is an attached property, which QQmlProperty can resolve only with the
  // item's QML context. The limit is eight rows of 156 units, 1248 in all.
  EXPECT_EQ(QQmlProperty(chats, "Layout.maximumHeight", qmlContext(chats)).read().toDouble(), 8 * 156);
  app.Tap("Public wall", 2);
  EXPECT_EQ(app.Top(), "Feed/V3FeedViewPopup");
  app.Open(WallChoicesArgs{.wall = WallOf(app, "Forno Rosso")});
  app.Tap("Friday pizza crew", 2);
  EXPECT_EQ(app.Top(), "V2ConversationsWall");
}

TEST(Board, RemindsOfSharingANewPostUntilTheReminderIsDismissed) {
  Harness app({.user = Town::MAYA});
  // The tip is tied to "#win" while the post says "#WIN", so the match must ignore case.
  app.profile->UserInfo()->callouts = {MakeRef(CalloutItem{.version = 1,
                                                           .title = "Share it",
                                                           .description = "Your friends will want to see this.",
                                                           .calloutType = CalloutItemType::HighlightingShareButton,
                                                           .additionalData = "#win"})};
  WallPopup* board = OpenBoard(app);
  // Returns to the top before writing, as the board may have moved after the post before.
  const auto post = [&] {
    board->OnPressedPostsOnTop();
    app.Step(2);
    app.Fill("Write on this wall", "Hoping to #WIN");
    app.Tap("Send", 2);
  };
  post();
  // The tap needs the tip to be up, so it also proves that the first post brought it. The second
  // post must not bring it back.
  app.Tap("Dismiss the tip", 1);
  post();
  EXPECT_FALSE(app.Find("Share it"));
}

TEST(LiveStrip, GivesUpOnPagesOfKnownPostsAndHidesWhenTheWallIsGone) {
  Harness app({.user = Town::MAYA});
  app.http.Answer("/LivePosts", R"({"continuationToken": "t", "data": [{"postId": "1", "text": "On air"}]})");
  OpenBoard(app);
  EXPECT_TRUE(app.Sees("On air"));
  auto* strip = app.All<WallPopupLiveStreams>().front();
  app.http.ForgetSent();
  strip->ReachedScrollEnd();
  app.Settle();
  // The answer is the same for any request, with a known post and a token that promises more. The
  // strip must stop after three such pages instead of asking for ever.
  EXPECT_EQ(app.http.Count("/LivePosts"), 3);

  app.http.Refuse("/LivePosts", 404);
  strip->PullToRefresh();
  app.Settle();
  EXPECT_FALSE(app.Find("Live now"));
}

TEST(Board, LeadsToTheComposerWithItsTextAndToTheDropScreen) {
  Harness app({.user = Town::MAYA});
  OpenBoard(app);
  app.Fill("Write on this wall", "A longer story");
  app.Tap("New post");
  EXPECT_EQ(app.Top(), "Posts/V3WallPanelNewPost");
  app.Tap("Post", 2);
  // The text moves from the row on the wall into the composer, so it can be posted there without
  // typing it again.
  EXPECT_EQ(PostsOf(app, "Corner Cup").front()->text, "A longer story");

  app.Open(WallPanelArgs{.wallId = Town::WallId("Corner Cup"), .searched = true});

  app.Tap("Post here", 1);
  EXPECT_EQ(app.Top(), "Posts/V3CreatePostAtPositionPopUp");
  // Going on to the drop screen closes the board instead of leaving it open beneath.
  EXPECT_FALSE(app.IsOpen(BOARD));
}

TEST(Board, ThePostButtonRidesOnTheKeyboardAndWaitsBelowTheEdgeWithoutIt) {
  Harness app({.user = Town::MAYA});
  OpenBoard(app);
  const RectTransform strip(Objects::Find("Post button strip"));
  // Out of use, the strip lies wholly below the screen: its own height and 1 unit more.
  EXPECT_EQ(strip.AnchoredPosition().y(), -1 - strip.Height());
  // The platform gives the keyboard in pixels while the strip is placed in units. 800 units are
  // converted and rounded to a whole pixel, hence the tolerance of 3 afterwards.
  app.platform.display.keyboardHeight.Set(qRound(800 * Screen::PixelsPerUnit()));
  app.Settle();
  EXPECT_NEAR(strip.AnchoredPosition().y(), 800, 3);
  app.platform.display.keyboardHeight.Set(0);
  app.Settle();
  EXPECT_EQ(strip.AnchoredPosition().y(), -1 - strip.Height());
}

TEST(Board, OpensOnlyWithItsRecordAndNamesAnEventThatLacksItsRecord) {
  Harness app({.user = Town::MAYA});
  app.log.Allow("was opened with QString");
  // Passes the bare wall id as a string where the screen expects a WallPanelArgs, so the log has
  // to name both the screen and the type it was given.
  app.Open(BOARD, {Town::WallId("Corner Cup")});
  EXPECT_TRUE(app.log.Contains("The screen \"V2WallPanel\" was opened with QString, not with its own record"));
  app.ui->CloseAllOpenedPopupsExceptHome(true, true);
  WallPopup* board = OpenBoard(app);

  const int shown = board->Posts().Count();
  // Each of these once threw from the board's handler.
  app.log.Allow("came with nothing");
  for (const char* name : {PostEvents::DELETE_POST, PostEvents::IMAGE_SELECTED, WallEvents::TAP_TO_EPISODE,
                           WallEvents::EXPLORE_WALL_CATEGORY_CHANGED, WallEvents::GOT_INTEGRATIONS_DATA}) {
    // These events need a record, and here they come with an empty one. The board must log the
    // event's name and go on, with its posts unchanged.
    board->OnEvent(nullptr, name, {});
    EXPECT_TRUE(app.log.Contains(QString("The event \"%1\" came with nothing").arg(name))) << name;
  }
  EXPECT_EQ(board->Posts().Count(), shown);
}
