/*
 * Runs the whole app against a simulated town and checks the screens made of swipeable blocks: the
 * explore screen, with its area, friends and communities pages, and the page of a single place.
 * The tests open a screen, tap or drag, and look at visible texts, the open popup and the requests
 * that were sent. Rules on the HTTP side refuse, hold or replace answers, so that failures and
 * late replies happen at a chosen moment. The helpers at the top read the state of the screen
 * opened last.
 */
#include "core/helpers/popup_paths.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/map/i_pins_manager.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/feed_screens.h"
#include "feed/explore/block_pages.h"
#include "feed/explore/v3_explore_wall_categories_bar.h"
#include "feed/location/place_header.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/attachments/post_graphic_item_video.h"
#include "support/stage.h"
#include "support/town_feed.h"

namespace {
constexpr auto EXPLORE = Constants::POPUP_NAME_WALL_EXPLORE_NEARBY;
constexpr auto LOCATION = Constants::POPUP_LOCATION_VIEW;

// Several screens with blocks may be open at once; the last one found is used, and there must be
// at least one.
V3BaseBlock* CurrentBlock(Harness& app) { return app.All<BlockPages>().back()->Current(); }
// Needs the toggle on screen, as a missing one would be dereferenced as null.
bool IsFavorite(Harness& app) { return qobject_cast<Toggle*>(app.Find("Favorite"))->IsOn(); }

QStringList MarkedTabs(Harness& app) {
  QStringList marked;
  // Searches the current popup only, so marked tabs on a screen beneath do not count.
  for (auto* tab : Objects::GetComponentsInChildren<SingleTabController>(app.ui->CurrentPopup()->Item())) {
    if (tab->IsTabEnabled()) marked << tab->Item()->property("text").toString();
  }
  return marked;
}

TEST(BlockPages, MarkTheTabOfThePageThatTheyOpenOn) {
  Harness app({.user = Town::MAYA});
  Inject<WallPostsRequestSystem>()->RequestWallPosts(WallOf(app, "Forno Rosso"));
  app.Settle();
  app.Tap("Back", 2);  // which opens the place as the feed's closing ends
  ASSERT_EQ(app.Top(), LOCATION);
  EXPECT_EQ(MarkedTabs(app), QStringList{"Wall"});
  app.Back();

  const QString wallId = Town::WallId("Corner Cup");
  const std::tuple<QString, Args, QString> openings[] = {
      {LOCATION, Args::Of(LocationArgs{.wallId = wallId}), "Wall"},
      {LOCATION, Args::Of(LocationArgs{.wallId = wallId, .page = BlockType::Experiences}), "Experiences"},
      {EXPLORE, Args::Of(ExploreWallArgs{BlockType::Communities}), "Communities"},
  };
  for (const auto& [id, args, tab] : openings) {
    app.Open(id, args);
    EXPECT_EQ(MarkedTabs(app), QStringList{tab});
    // Closes the screen again, so that each opening builds its tabs anew and nothing marked
    // earlier is carried over.
    app.Back();
  }
}

TEST(Explore, LoadsEachPageOnceAndOpensTheFeedOnAThumbnail) {
  Harness app({.user = Town::MAYA});
  app.Open(ExploreWallArgs{BlockType::Communities});
  EXPECT_TRUE(app.SeesSoon("Alder Runners"));
  // Opening on the communities must not load the area page as well; a page asks for its posts when
  // it is first shown.
  EXPECT_EQ(app.http.Count("/Area/Posts"), 0);
  app.Drag({100, 1000}, {900, 1000});
  EXPECT_EQ(app.http.Count("/Me/Friends/Posts"), 1);
  // Visits the area twice and the friends again, yet the count of area requests stays at one.
  for (const char* tab : {"Area", "Friends", "Area"}) app.Tap(tab);
  EXPECT_EQ(app.http.Count("/Area/Posts"), 1);
  EXPECT_EQ(app.http.Last("/Area/Posts").Query("category"), "254");

  // Kept to prove growth later, when the feed has asked for more posts.
  const int firstPage = CurrentBlock(app)->ItemsCount();
  app.Tap(CurrentBlock(app)->ScrollRect()->GetCellAtIndex(4).transform.Get(), 1);
  ASSERT_EQ(app.Top(), Constants::POPUP_FEED_VIEW);
  auto* pages = Objects::GetComponentsInChildren<RecyclableScrollRect>(app.ui->CurrentPopup()->Item()).front();
  EXPECT_EQ(pages->CurrentPage(), 4);
  // Going to the last post of the first page makes the feed fetch the next one. Both the feed and
  // the block behind it have to grow, as they show the same source.
  pages->ScrollToCell(firstPage - 1, true, true, 10);
  app.Settle();
  EXPECT_GT(CurrentBlock(app)->ItemsCount(), firstPage);
  EXPECT_GT(dynamic_cast<IDataSource*>(app.ui->CurrentPopup())->ItemsCount(), firstPage + 1);
  app.Back();
  EXPECT_EQ(app.Top(), EXPLORE);

  const RectTransform tab(app.Find("Friends"));
  const double resting = tab.ScreenPosition().y();
  SwipeUp(app);
  // Swiping up moves the tabs by more than their own height, which takes them out of their resting
  // place; scrolling to the top must bring them back exactly.
  EXPECT_GT(tab.ScreenPosition().y(), resting + tab.Height());
  app.Tap("Scroll to top", 2);
  EXPECT_EQ(tab.ScreenPosition().y(), resting);
  app.Back();
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_HOMEPANEL);
}

TEST(Explore, AGuestHasNoFriendsPageAndAFailedFirstPageIsTold) {
  Harness app;
  app.http.Refuse("/Area/Posts");
  app.Open(EXPLORE);
  EXPECT_TRUE(app.SeesSoon("Cannot get posts data"));
  // A failure must not pass for an empty area, so the text for no posts has to stay away.
  EXPECT_FALSE(app.Sees("No posts in this part of the map yet."));
  EXPECT_FALSE(app.Find("Friends"));
  // The rule would refuse the second attempt too, so it goes before the button is tapped.
  app.http.ClearRules();
  app.Tap("Try again");
  EXPECT_TRUE(app.StepUntil([&] { return CurrentBlock(app)->ItemsCount() > 0; }));
  EXPECT_FALSE(app.Sees("Try again"));
  // With no friends page for a guest, one swipe leads from the area straight to the communities.
  app.Drag({900, 1000}, {100, 1000});
  EXPECT_TRUE(app.SeesSoon("Alder Runners"));

  SwipeDown(app);
  EXPECT_EQ(app.http.Last("/PublicCommunities").Query("direction"), "1");
  QObject owner;
  QString opened;
  // Notes the first screen to take the focus after the tap; the local owner ends the subscription
  // with the test.
  app.ui->onChangeFocus.Once(&owner, [&](const QString& id) { opened = id; });
  app.Tap("Alder Runners");
  EXPECT_EQ(opened, Constants::POPUP_COMMUNITIES_BROWSE);
}

TEST(Explore, AFirstPageThatGotNoAnswerLoadsAgainOnceTheServerAnswers) {
  Harness app;
  app.http.Hold("/Area/Posts", 1);
  app.Open(EXPLORE);
  // After 31 seconds without a reply the page has given up and reports the failure.
  app.Step(31);
  EXPECT_TRUE(app.Sees("Cannot get posts data"));
  EXPECT_TRUE(app.Sees("Try again"));
  EXPECT_FALSE(app.Sees("No posts in this part of the map yet."));
  // The probe of the server, every 15 s, is answered.
  EXPECT_TRUE(app.StepUntil([&] { return CurrentBlock(app)->ItemsCount() > 0; }, 16));
  // The held request and one repeat, made without a tap on the button.
  EXPECT_EQ(app.http.Count("/Area/Posts"), 2);
}

TEST(Explore, ItsNewPostButtonLeadsToTheDropScreen) {
  Harness app({.user = Town::MAYA});
  app.Tap("Explore");
  app.Tap("New post", 2);
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_CREATE_POST_AT_POSITION);
}

TEST(Explore, OneThumbnailPlaysAtATime) {
  Harness app;
  QJsonArray posts;
  const QString marina = "GET /v1/Walls/" + Town::WallId("Alder Marina") + "/Posts";
  for (const QJsonValue post : app.server.Call(Town::MAYA, marina)["data"].toArray()) {
    if (post["attachments"][0]["mediaType"].toInt(-1) != static_cast<int>(MediaType::Video)) continue;
    QJsonObject twin = post.toObject();
    // A copy under another id gives the area two videos, enough to see whether both play.
    twin["postId"] = "twin";
    posts = {post, twin};
  }
  app.http.Answer("/Area/Posts", QJsonDocument(QJsonObject{{"data", posts}}).toJson());
  app.Open(EXPLORE);
  const auto playing = [&] {
    auto videos = app.All<PostGraphicItemVideo>();
    // A thumbnail may have no player yet, so that is checked before asking whether it plays.
    videos.RemoveIf([](const auto* video) { return !video->Player() || !video->Player()->IsPlaying(); });
    return videos;
  };
  ASSERT_TRUE(app.WaitUntil([&] { return !playing().empty(); }));
  // Leaves a second for the other video to start by mistake before counting.
  app.Step(1);
  ASSERT_EQ(playing().Count(), 1);
  PostGraphicItemVideo* first = playing().front();
  // Stopping one hands over to the other, and starting the first again has to silence that one in
  // turn.
  first->OnPressedStop();
  ASSERT_TRUE(app.WaitUntil([&] { return !playing().empty() && !playing().Contains(first); }));
  first->OnPressedPlay();
  EXPECT_TRUE(app.WaitUntil([&] { return playing().Count() == 1 && playing().Contains(first); }));
}

TEST(Explore, TheCategoriesBarCentresItselfAndMovesToTheLeft) {
  Harness app;
  QQuickItem* item = LoadQml("import \"qrc:/content/feed/blocks\"\nExploreCategoriesBar { y: 600; width: 1080 }",
                             Objects::Find("ModalPanel"));
  auto* bar = Objects::GetComponent<V3ExploreWallCategoriesBar>(item);
  EXPECT_EQ(bar->Initialize(PostCategoryType::Food), PostCategoryType::None);
  // The bar stays invisible until it has been laid out, so it is not seen jumping into place.
  EXPECT_EQ(item->opacity(), 0);
  app.Settle();
  // Measures afresh at each call, as the bar moves between the readings.
  const auto left = [&] {
    return RectTransform(Objects::GetComponentsInChildren<Toggle>(item).front()).ScreenRect().left();
  };
  const double unselected = left();
  app.Tap("Fun");
  const double centred = left();
  EXPECT_LT(centred, unselected);

  // No time is stepped from here to the end, so each position must already hold when the call
  // returns.
  bar->SetViewPortLeftPadding(7, true);
  EXPECT_EQ(left(), 132 + 24);
  bar->SetViewPortLeftPadding(0.3, false);
  bar->ReachedTarget();
  EXPECT_EQ(left(), centred);
}

TEST(LocationPage, ShowsCardsThatPageRefreshAndOpenTheViewer) {
  Harness app({.user = Town::MAYA});
  const QString wallId = Town::WallId("Corner Cup");
  QJsonArray photos;
  for (const QJsonValue post : app.server.Call(Town::MAYA, "GET /v1/Walls/" + wallId + "/Posts")["data"].toArray()) {
    // Keeps a post with exactly three attachments, which the carousel check below builds on.
    if (post["attachments"].toArray().size() == 3) photos = {post};
  }
  // The rule serves one request only. Later ones reach the simulated server, which is why the
  // refresh can bring more than this single post.
  app.http.Answer("/Posts\\?.*category=1", QJsonDocument(QJsonObject{{"data", photos}}).toJson(), 200, 1);
  app.Open(LocationArgs{.wallId = wallId, .page = BlockType::Wall});
  EXPECT_TRUE(app.Sees("Espresso bar"));
  // Set while the page is open and cleared once it has closed.
  EXPECT_TRUE(Inject<IPinsManager>()->DontRefresh);

  AttachmentCarousel* carousel = app.All<AttachmentCarousel>().front();
  // One page more than the post has attachments.
  EXPECT_EQ(carousel->Pager()->PageCount(), 4);
  app.Drag({900, 400}, {200, 400});
  EXPECT_EQ(carousel->CurrentPage(), 1);
  app.Tap(QPointF(500, 400));
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_POPUP_FULLSCREEN_VIEWER);
  app.Back();

  app.Drag({400, 700}, {400, 100}, 0.3, 1);
  EXPECT_GT(app.http.Count(wallId + "/Posts.*direction=1"), 0);
  EXPECT_GT(CurrentBlock(app)->ItemsCount(), 1);
  app.Tap("Back");
  EXPECT_FALSE(app.IsOpen(LOCATION));
  EXPECT_FALSE(Inject<IPinsManager>()->DontRefresh);
}

TEST(LocationPage, TheFavouriteToggleEndsAsTheServerSays) {
  Harness app({.user = Town::MAYA});
  const QString wallId = Town::WallId("Town Library");
  // A reference to the live record, so later checks see changes without fetching it again.
  auto& favorites = app.profile->FavoriteWallData();
  app.Open(LocationArgs{.wallId = wallId});
  app.http.Refuse("POST .*/Favorites", 500, 1);
  app.Tap("Favorite");
  EXPECT_TRUE(app.Sees("Cannot Add wall to favorite"));
  // The toggle turns on with the tap and has to go back when the server refuses.
  EXPECT_FALSE(IsFavorite(app));

  app.http.Hold("POST .*/Favorites");
  app.Tap("Favorite");
  app.Back();
  // The reply arrives after the page has closed. The favourite must be recorded all the same and
  // show when the page is opened again.
  app.http.ReleaseHeld();
  app.Step();
  app.Open(LocationArgs{.wallId = wallId});
  EXPECT_TRUE(favorites.contains(wallId));
  EXPECT_TRUE(IsFavorite(app));
  app.Tap("Favorite");
  EXPECT_FALSE(favorites.contains(wallId));

  while (favorites.size() < 16) favorites.insert(NewGuid(), {});
  // The record now holds 16 walls, so one more is turned down and the toggle goes back.
  app.Tap("Favorite");
  EXPECT_TRUE(app.SeesSoon("Reached maximum favorite walls limit"));
  EXPECT_FALSE(IsFavorite(app));
}

TEST(LocationPage, WorksWithoutItsWallAndSendsAGuestToSignUp) {
  Harness app;
  // The pattern ends right after the wall's id, so the wall itself is refused while the posts
  // beneath it still load.
  app.http.Refuse("GET /v1/Walls/[^/]*$");
  app.Open(LocationArgs{.wallId = Town::WallId("Corner Cup")});
  EXPECT_TRUE(app.Sees("Cannot get data for this wall"));
  EXPECT_GT(CurrentBlock(app)->ItemsCount(), 0);
  app.Tap("Open in maps");
  // Without the wall there is no position to show, so nothing may be opened.
  EXPECT_TRUE(app.platform.device.openedUrls.empty());

  auto* star = qobject_cast<Toggle*>(app.Find("Favorite"));
  app.Tap(star);
  EXPECT_FALSE(star->IsOn());
  // The guest is stopped before anything is sent, and the toggle does not stay on.
  EXPECT_EQ(app.http.Count("POST .*/Favorites"), 0);
  EXPECT_TRUE(app.SeesSoon("Sign up"));
}
TEST(LocationPage, APlaceAndPostsThatCannotBeHadSayEachSoAndTryAgain) {
  Harness app;
  const QString cafe = Town::WallId("Corner Cup");
  // Both rules refuse a single request, so the second attempt succeeds for the place and for its
  // posts.
  app.http.Refuse("GET /v1/Walls/[^/]*$", 500, 1);
  app.http.Refuse("GET .*/Walls/" + cafe + "/Posts", 500, 1);
  app.Open(LocationArgs{.wallId = cafe});
  EXPECT_TRUE(app.Sees("Cannot get posts data"));
  EXPECT_FALSE(app.Sees("No posts here yet."));
  EXPECT_TRUE(app.All<PlaceHeader>().front()->IsShowingFailure()) << "in place of the skeleton";
  // Gathered before the first tap: one button belongs to the header and one to the posts, and each
  // repeats only its own request.
  const auto retries = app.FindAll("Try again");
  ASSERT_EQ(retries.Count(), 2);
  for (QQuickItem* retry : retries) app.Tap(retry);
  app.Settle();
  EXPECT_TRUE(app.Sees("Corner Cup"));
  EXPECT_GT(CurrentBlock(app)->ItemsCount(), 0);
  EXPECT_FALSE(app.Find("Try again"));
}

}  // namespace
