/*
 * Drives the highlights through a Harness, both as the tour that flies from post to post and as
 * the strip of cards on the home screen. The tests open a popup or tap a card, act on it with
 * drags, taps and Back, then read the state of the pager or what the screen shows. Most end in
 * ExpectMapIsBack, since a highlight popup takes the map over and must hand it back when it
 * closes. Tests that don't tap through the hints call SkipHints after the Harness is built and
 * before a card opens.
 */
#include "core/events/feed_pager_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/feed_screens.h"
#include "core/storage/user_settings.h"
#include "feed/highlights/highlight_popups.h"
#include "support/town_feed.h"

namespace {
using namespace Constants;
using enum HighlightViewState;

// Reads the whole record, changes one flag and saves it back, so that the other settings keep
// their values.
void SkipHints() {
  auto settings = LocalStorage::Read<UserSettings>();
  settings.HideHighlightHints = true;
  LocalStorage::Save(settings);
}

// Takes the last of the open pagers, so a card must be open when this is called.
HighlightViewState PagerState(Harness& app) { return app.All<BaseHighlightPostController>().back()->ViewState(); }

// The drag comes last and is the real proof: a pull of 300 to the right must change the map's
// position, which it would not if a leftover popup still caught the touch.
void ExpectMapIsBack(Harness& app) {
  EXPECT_EQ(app.Top(), POPUP_NAME_HOMEPANEL);
  EXPECT_FALSE(Inject<IPinsManager>()->DontRefresh);
  EXPECT_TRUE(app.All<BaseHighlightPostController>().empty());
  const LatLong before = Inject<IWrldMapController>()->GetWrldGeoPosition().GetLatLong();
  app.Drag(app.Centre(), app.Centre() + QPointF(300, 0));
  EXPECT_NE(Inject<IWrldMapController>()->GetWrldGeoPosition().GetLatLong(), before);
}

TEST(HighlightsTour, FliesFromPostToPostAndGivesTheMapBack) {
  Harness app({.user = Town::MAYA});
  app.Open(POPUP_NAME_HIGHLIGHTS);
  EXPECT_FALSE(app.IsOpen(POPUP_NAME_HOMEPANEL));
  EXPECT_TRUE(app.SeesSoon("Bubble"));
  app.Tap("Autoplay", 7);
  EXPECT_FALSE(app.Sees("Next"));
  app.Tap("Autoplay");
  // Previous can be used here because autoplay has already moved the tour on from its first post.
  EXPECT_TRUE(app.Find("Previous")->isEnabled());
  app.Back(3);
  EXPECT_FALSE(app.Sees("Bubble"));
  ExpectMapIsBack(app);
}

TEST(HighlightsTour, GivesWayToANoticeWhenOnlyDeletedPostsCome) {
  Harness app;
  // Set before the popup opens, since opening it is what asks for the highlights.
  app.http.Answer("GET .*/Highlights", R"({"data": [{"postId": "gone", "deleted": true}]})");
  app.Open(POPUP_NAME_HIGHLIGHTS);
  EXPECT_EQ(app.Top(), POPUP_NAME_HIGHLIGHTS_EMPTY);
  EXPECT_FALSE(app.IsOpen(POPUP_NAME_HOMEPANEL));
  app.Back();
  ExpectMapIsBack(app);
}

TEST(HighlightStrip, OpensCardsThatPageExpandAndCloseOnTheHomeScreen) {
  Harness app({.user = Town::MAYA});
  app.Tap("Highlight", 1);
  // This test leaves the hints on, so all three must be tapped away before the cards take a drag.
  for (int hint = 0; hint < 3; ++hint) app.Tap("Next hint");
  EXPECT_EQ(app.Top(), POPUP_NAME_HOMEPANEL);
  app.Drag({900, 500}, {200, 500}, 0.3, 1);
  // Pages count from 0, so one swipe to the left lands on page 1.
  EXPECT_EQ(app.All<RecyclableScrollRect>().back()->CurrentPage(), 1);
  app.Shot("V3HomePanel-highlights");
  app.Drag({500, 500}, {500, 900});
  EXPECT_EQ(PagerState(app), Expanded);
  EXPECT_TRUE(app.Sees("Write a comment"));
  // Back on an expanded card only folds it; the tap below the centre is what then closes the
  // cards.
  app.Back();
  EXPECT_EQ(PagerState(app), Collapsed);
  app.Tap(app.Centre() + QPointF(0, 100), 2);
  ExpectMapIsBack(app);
}

TEST(HighlightStrip, ThePinLegendStepsAsideForTheCardsAndTheTour) {
  Harness app;
  SkipHints();
  const QString legend = "What the pins mean";
  app.ui->ShowDetachedPopup(POPUP_TOOL_TIP_INDICATORS);
  EXPECT_TRUE(app.SeesSoon(legend));
  app.Tap("Highlight", 1);
  EXPECT_FALSE(app.Sees(legend));
  app.Back();
  EXPECT_TRUE(app.SeesSoon(legend));

  // A guest has no highlights of its own, so the tour is given a member's.
  const QJsonValue highlights = app.server.Call(Town::MAYA, "GET /v1/Highlights");
  app.http.Answer("GET .*/Highlights", QJsonDocument(highlights.toObject()).toJson());
  app.Open(POPUP_NAME_HIGHLIGHTS);
  EXPECT_TRUE(app.SeesSoon("Bubble"));
  EXPECT_FALSE(app.Sees(legend));
  app.Back(3);
  EXPECT_TRUE(app.SeesSoon(legend));
}

// Folded, the strip shows one item and clips the others, which then show nothing, for the renderer to leave out.
TEST(HighlightStrip, ShowsWhatComesIntoViewAsItUnfoldsAndScrolls) {
  Harness app({.user = Town::MAYA});
  SkipHints();
  const auto items = app.All<HighlightItem>();
  // Enough items that some still lie beyond the edge once the strip is unfolded; the check on
  // beyond relies on it.
  ASSERT_GT(items.Count(), 4);
  const auto content = [](HighlightItem* item) { return item->property("itemContent").value<QQuickItem*>(); };
  const auto expectInViewShown = [&] {
    // Reads as "if the item is in view, its content is visible". An item out of view passes either
    // way, so hidden content is checked separately.
    for (HighlightItem* item : items) EXPECT_TRUE(!Objects::IsShown(item->Item()) || content(item)->isVisible());
  };
  expectInViewShown();
  EXPECT_FALSE(content(items.back())->isVisible());
  app.Tap("More highlights");
  expectInViewShown();
  const auto hidden = [&](HighlightItem* item) { return !content(item)->isVisible(); };
  List<HighlightItem*> beyond = items;
  // Keeps the items still hidden after unfolding. At least one of them must show its content once
  // the row has been scrolled.
  beyond.RemoveIf([&](HighlightItem* item) { return !hidden(item); });
  ASSERT_FALSE(beyond.empty());
  const QPointF row = app.PointOf(items.front()->Item());
  // Goes from 90% to 10% of the width at the height of the first item: on a screen 1080 wide, from
  // 972 to 108.
  app.Drag({Screen::Bounds().width() * 0.9, row.y()}, {Screen::Bounds().width() * 0.1, row.y()});
  expectInViewShown();
  EXPECT_FALSE(std::ranges::all_of(beyond, hidden));
}

TEST(HighlightStrip, ShowsALoadingPageOnlyWhileTheSourceHasMore) {
  Harness app({.user = Town::MAYA});
  SkipHints();
  auto delivery = Delivery({PostsOf(app, "Corner Cup").front()});
  auto* popup = app.Open<HighlightExplorePopup>(HighlightExploreArgs{nullptr, delivery, "Nearby"});
  auto* pager = app.All<BaseHighlightPostController>().back();
  app.Drag({900, 500}, {100, 500});
  EXPECT_TRUE(app.Sees("Reached the end of posts"));
  EXPECT_EQ(pager->ItemsCount(), 1);

  // The same single post is delivered again, now with more to come, so the count goes from 1 to 2:
  // the post and the loading page.
  delivery.hasMorePostsAtEnd = true;
  popup->OnEvent(nullptr, FeedEvents::ON_RECEIVE_FEED_VIEW_DATA, delivery);
  app.Step(4);
  app.Drag({900, 500}, {100, 500});
  EXPECT_EQ(pager->ItemsCount(), 2);

  // hasMorePostsAtEnd is still true here, so the count falls back to 1 because of noNewResult
  // alone.
  delivery.noNewResult = true;
  popup->OnEvent(nullptr, FeedEvents::ON_RECEIVE_FEED_VIEW_DATA, delivery);
  app.Settle();
  EXPECT_EQ(pager->ItemsCount(), 1);
  app.Back(2);
  ExpectMapIsBack(app);
}
TEST(HighlightCard, KeepsTheCommentItSendsWhenItSetsItsCommentsUpAgain) {
  Harness app({.user = Town::MAYA});
  SkipHints();
  const auto post = PostsOf(app, "Corner Cup").front();
  const int before = post->repliesCount;
  app.Open(HighlightExploreArgs{nullptr, Delivery({post}), "Nearby"});
  app.Drag({500, 500}, {500, 900});
  ASSERT_EQ(PagerState(app), Expanded);
  // Keeps the reply to the comment waiting, so that the card folds and unfolds while the comment
  // is still being sent.
  app.http.Hold("POST .*/Replies");
  app.Fill("Write a comment", "Sent while folding");
  app.Tap("Send", 1);
  app.Back();
  app.Drag({500, 500}, {500, 900});
  ASSERT_EQ(PagerState(app), Expanded);
  app.http.ReleaseHeld();
  app.Settle();

  // Exactly one row: none would mean that the comment was lost when the card set itself up again,
  // two that it was added twice.
  EXPECT_EQ(app.FindAll("Sent while folding").Count(), 1);
  EXPECT_EQ(post->repliesCount, before + 1);
  // The server is asked as well, since the post's own count could be right while the comment was
  // stored twice or not at all.
  const auto stored = app.server.Get<Ref<PostRootData>>(
      Town::MAYA, "/v1/Walls/" + post->wall->id + "/Posts/" + post->postId + "/Replies");
  EXPECT_EQ(stored->data.Count(), before + 1);
}
}  // namespace
