/*
 * Checks the full-screen feed, the experience posts shown in it and the screen for an area without
 * posts. Posts come from the simulated town or are made here, and reach the feed in its opening
 * arguments or later as an event, as a source would send them. The feed in turn asks its source
 * for more or newer posts, or tells it that the user leaves. Many tests deliver twice or release a
 * reply late, because cells are reused and a reply must reach the post it was meant for.
 */
#include "core/events/feed_pager_events.h"
#include "core/helpers/popup_paths.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/map/wrld_map_helper.h"
#include "core/screens/records/feed_screens.h"
#include "feed/pager/v3_feed_view_popup.h"
#include "support/town_feed.h"

namespace {
using Constants::POPUP_FEED_VIEW;
using Constants::POPUP_LOCATION_VIEW;
using testing::ElementsAre;

/// A source that only notes what the pager says.
struct Source : QObject, ICustomEventListener {
  // Keeps the names in order of arrival, so a test can compare the whole conversation at once.
  void OnEvent(QObject*, const QString& evName, const Arg&) override { heard.push_back(evName); }
  List<QString> heard;
};

List<Ref<PostData>> TextPosts(const QString& prefix, int count) {
  List<Ref<PostData>> posts;
  for (int i = 0; i < count; ++i) {
    // The index becomes part of the text, so "old 9" is the tenth post; fresh ids keep posts of
    // separate calls apart.
    posts.push_back(
        MakeRef<PostData>({.postId = NewGuid(), .text = prefix + ToText(i), .category = PostCategoryType::Food}));
  }
  return posts;
}

RecyclableScrollRect* ListOf(Harness& app) {
  // The feed must be open, because the popup found by its id is used without a check.
  return Objects::GetComponentsInChildren<RecyclableScrollRect>(app.ui->FindOpenedPopup(POPUP_FEED_VIEW)->Item())
      .front();
}

void Deliver(Harness& app, const FeedViewEventArgs& args) {
  // Enters by the same event that a source uses, then waits until the new pages stand still.
  app.ui->FindOpenedPopup<V3FeedViewPopup>(POPUP_FEED_VIEW)
      ->OnEvent(nullptr, FeedEvents::ON_RECEIVE_FEED_VIEW_DATA, args);
  app.Settle();
}

TEST(Feed, AWallsFeedPagesOnAndClosesIntoThePlacesPage) {
  Harness app;
  // Asking for the wall's data is enough to open its feed.
  Inject<WallPostsRequestSystem>()->RequestWallData(Town::WallId("Corner Cup"));
  ASSERT_TRUE(app.SeesSoon("Like"));
  app.Settle();
  SwipeUp(app);
  EXPECT_EQ(ListOf(app)->CurrentPage(), 1);

  const QString ownPages = Town::WallId("Corner Cup") + "/Feed";
  // Turns true when some feed request was not for this wall, which means that the feed went on to
  // another place.
  const auto movedOn = [&] { return app.http.Count("/Feed\\?") > app.http.Count(ownPages); };
  // Jumps five posts at a time, so each stretch can load before the next; the limit of 100 ends
  // the loop if the feed stays on this wall.
  for (int page = 5; page < 100 && !movedOn(); page += 5) {
    ListOf(app)->ScrollToCell(page, true, true, 10);
    app.Step(0.2);
  }
  EXPECT_GE(app.http.Count(ownPages), 3);
  EXPECT_TRUE(movedOn());

  app.Tap("Back", 1);
  EXPECT_EQ(app.Top(), POPUP_LOCATION_VIEW);
  EXPECT_TRUE(app.Sees("Corner Cup"));
}

TEST(Feed, AVideoPlaysOnItsPage) {
  Harness app;
  const auto isVideo = [](const auto& post) {
    return !post->attachments.empty() && post->attachments[0]->mediaType == MediaType::Video;
  };
  app.Open(FeedViewArgs{Delivery({PostsOf(app, "Alder Marina").Find(isVideo)})});
  // The button to stop exists only while the video plays.
  EXPECT_TRUE(app.WaitUntil([&] { return app.Find("Stop"); }));
}

TEST(Feed, OnlyAVideoKeepsTheStripUnderItsCaption) {
  Harness app;
  const auto video = PostsOf(app, "Alder Marina").Find([](const auto& post) {
    return !post->attachments.empty() && post->attachments[0]->mediaType == MediaType::Video;
  });
  const auto photos = PostsOf(app, "Corner Cup").Find([](const auto& post) { return post->attachments.Count() > 1; });
  app.Open(FeedViewArgs{Delivery({video, photos})});
  for (int turn = 0; turn < 2; ++turn) {
    const auto carousels = app.All<AttachmentCarousel>();
    // Both pages exist at the same time, so the one out of view is checked as well.
    ASSERT_EQ(carousels.Count(), 2);
    EXPECT_EQ(std::ranges::count_if(carousels, &AttachmentCarousel::ShowsVideo), 1);
    for (AttachmentCarousel* carousel : carousels) {
      const auto* overlay = carousel->Item()->parentItem()->property("overlay").value<QObject*>();
      // Each page's overlay must follow its own carousel, whichever page is in view.
      EXPECT_EQ(overlay->property("overVideo").toBool(), carousel->ShowsVideo());
    }
    // Once more with the other page in view.
    ListOf(app)->ScrollToCell(1, true, true, 10);
    app.Settle();
  }
}

TEST(Feed, FollowsItsSource) {
  Harness app;
  Source source;
  FeedViewEventArgs args = Delivery(TextPosts("old ", 12));
  args.eventListener = &source;
  args.hasMorePostsAtEnd = true;
  // Focusing the tenth of twelve posts brings the feed close enough to the end to ask for more.
  args.focusedPost = args.postRootData->data[9];
  app.ui->Open(FeedViewArgs{FeedViewEventArgs{.noNewResult = true, .eventListener = &source}});
  Deliver(app, args);
  EXPECT_TRUE(app.Sees("old 9"));
  EXPECT_THAT(source.heard, ElementsAre("RequestMore")) << "the opening record must not overrule a later delivery";

  args.postRootData = MakeRef<PostRootData>({.data = TextPosts("new ", 1)});
  args.focusedPost = nullptr;
  // With nothing more at either end, swiping down must give only the message: the source does not
  // hear of it.
  args.hasMorePostsAtEnd = false;
  Deliver(app, args);
  EXPECT_TRUE(app.Sees("new 0"));
  SwipeDown(app);
  EXPECT_TRUE(app.Sees("You're up to date, try refreshing again later"));

  // Now newer posts may exist, so swiping down asks the source, while swiping up on the only post
  // leaves the feed.
  args.hasMorePostsAtStart = args.noNewResult = true;
  Deliver(app, args);
  SwipeDown(app);
  SwipeUp(app);
  // The list covers the whole test, so the earlier swipes are proved to have asked for nothing.
  EXPECT_THAT(source.heard, ElementsAre("RequestMore", "RequestNew", "ExitFeedView"));
  EXPECT_FALSE(app.IsOpen(POPUP_FEED_VIEW));

  // Opened without any posts, it must still close, and with no place to go on to.
  app.Open(POPUP_FEED_VIEW);
  app.Tap("Back", 1);
  EXPECT_FALSE(app.IsOpen(POPUP_FEED_VIEW) || app.IsOpen(POPUP_LOCATION_VIEW));
}

TEST(Feed, ALikeShowsAtOnceAndAFailureUndoesItOnItsOwnPost) {
  Harness app({.user = Town::MAYA});
  // Picks a post that the user has not liked yet, so the first tap adds a like.
  const auto post =
      PostsOf(app, "Corner Cup").Find([](const auto& each) { return !each->iLikeIt && each->attachments.empty(); });
  // Copied as a number, because the post itself changes with the tap.
  const int likes = post->likesCount;
  app.Open(FeedViewArgs{Delivery({post})});
  app.Tap("Like");
  EXPECT_TRUE(app.Sees(ToText(likes + 1)));
  // Fetches the posts again to see that the server has the like too, not just the screen.
  EXPECT_TRUE(
      PostsOf(app, "Corner Cup").Any([&](const auto& each) { return each->postId == post->postId && each->iLikeIt; }));

  app.http.Refuse("DELETE .*/Likes");
  app.Tap("Like");
  // The like could not be taken back, so the toggle is on again.
  EXPECT_TRUE(qobject_cast<Toggle*>(app.Find("Like"))->IsOn());

  app.http.Hold("DELETE .*/Likes");
  app.Tap("Like");
  const auto others = TextPosts("other ", 1);
  // Other posts take over the cell while the request is still held. Stopping the server then makes
  // it fail, and the undo has to reach the old post: its count returns to one more than at the
  // start, and the new post stays at 0.
  Deliver(app, Delivery(others));
  app.server.Stop();
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_EQ(post->likesCount, likes + 1);
  EXPECT_EQ(others[0]->likesCount, 0);
  EXPECT_FALSE(qobject_cast<Toggle*>(app.Find("Like"))->IsOn());
}

TEST(Feed, APageKeepsItsAttachmentButResetsItsOverlay) {
  Harness app;
  auto posts = TextPosts("text ", 14);
  posts[0] = PostsOf(app, "Corner Cup").Find([](const auto& post) { return post->attachments.Count() > 1; });
  // Looks like markup but is a name, so it has to appear letter for letter.
  posts[0]->wall->name = "<b>Cup</b>";
  // Three lines fit without a button to unfold them; the fourth, added below, makes it appear once
  // the page is bound again.
  posts[0]->text = "1\n2\n3";
  app.Open(FeedViewArgs{Delivery(posts)});
  EXPECT_TRUE(app.Sees("Food @ <b>Cup</b>"));
  EXPECT_FALSE(app.Find("Read more"));
  // Turns to the second attachment, index 1, which must survive leaving the page.
  app.Drag({900, 1400}, {200, 1400});
  posts[0]->text += "\n4";

  // Page 13 is far enough for the cell to serve other posts in between, page 1 is the direct
  // neighbour; coming back must look the same either way.
  for (const int page : {13, 1}) {
    ListOf(app)->ScrollToCell(page, true, true, 10);
    app.Settle();
    ListOf(app)->ScrollToCell(0, true, true, 10);
    app.Settle();
    EXPECT_EQ(app.All<AttachmentCarousel>().front()->CurrentPage(), 1);
    EXPECT_TRUE(app.Sees("Read more"));
    app.Press(app.Centre());
    // A press held for a second hides the overlay, so the next round also shows that it returns
    // with the page.
    app.Step(1);
    app.Release();
    EXPECT_FALSE(app.Find("Like"));
  }
  app.Tap("Show details");
  app.Tap("Read more");
  // Going back folds the text first and leaves the feed open.
  app.Back();
  EXPECT_TRUE(app.Sees("Read more"));
}

TEST(Feed, ThePlaceLinkFliesThereAndTheMenuReports) {
  Harness app;
  const auto post = PostsOf(app, "Alder Park").front();
  // Without a location of its own, the post has to lead to the position of its wall.
  post->location = nullptr;
  app.Open(FeedViewArgs{Delivery({post})});
  for (const QString message :
       {"Thank you.\nWe appreciate your feedback", "Feedback is not sended. Please try again later"}) {
    app.Tap("More");
    app.Tap("Report");
    EXPECT_EQ(app.http.Last("POST .*/Reports").Query("reportType"), "Spam");
    EXPECT_TRUE(app.Sees(message));
    // Set at the end of the round, so the first report succeeds and the second fails.
    app.http.Refuse("/Reports");
    app.Step(5);
  }

  const auto title = app.All<Label>().Find([](Label* label) { return label->Text().endsWith("@ Alder Park"); });
  const QRectF box = RectTransform(title).ScreenRect();
  // The label may be wider than its text, so the tap is placed 40 before the end of the text,
  // inside the place's name.
  app.Tap(QPointF(box.left() + title->PreferredWidth() - 40, box.center().y()));
  app.Tap("Go to location", 4);
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_HOMEPANEL);
  EXPECT_LT(WrldMapHelper::GetDistance(WrldMapHelper::CurrentLocation(), post->wall->indicatorPosition->ToLatLong()),
            10);
}

TEST(Experience, AMemberAnswersAndAStrangerIsAskedToJoin) {
  Harness app({.user = Town::MAYA});
  app.http.Answer("GET .*/StatusCounts", R"({"going": 0, "interested": 1})");
  // The pattern ends after the word, so it does not catch the request for the counts.
  app.http.Answer("GET .*/Status$", "2");
  app.Open(FeedViewArgs{Delivery({ExperienceOf(app, "Alder Runners")})});
  EXPECT_TRUE(app.SeesSoon("1 person is interested"));
  EXPECT_TRUE(app.Sees("Alder Runners"));

  // Refuses one request only: the first round shows the error and leaves the answer as it was, so
  // the second round finds the same button and succeeds.
  app.http.Refuse("POST .*/Status", 500, 1);
  for (const QString outcome : {"Cannot change status, please try again later", "1 person is going"}) {
    app.Tap("Interested");
    app.Tap("Going", 1);
    EXPECT_TRUE(app.Sees(outcome));
    app.Step(5);
  }
  EXPECT_EQ(app.http.Last("POST .*/Status").Json()["postStatus"].toInt(), 3);

  // The same cell is bound twice, and the first binding's reply comes last.
  app.http.Hold("/Community$", 1);
  FeedViewEventArgs again = Delivery({ExperienceOf(app, "Alder Runners")});
  again.direction = WallPostsDirection::Up;
  Deliver(app, again);
  Deliver(app, Delivery({ExperienceOf(app, "Green Thumbs")}));
  app.http.ReleaseHeld();
  app.Settle();
  // The late reply belongs to a community that the user has joined. If it were applied here, the
  // button to answer would take the place of the one to join.
  EXPECT_TRUE(app.Sees("Green Thumbs"));
  EXPECT_TRUE(app.Sees("Join community"));
  EXPECT_FALSE(app.Find("Going"));
}

TEST(Feed, ACommentCountsOnceAndTheAuthorLeadsToTheirPage) {
  Harness app({.user = Town::MAYA});
  const auto post = PostsOf(app, "Corner Cup").front();
  const int comments = post->repliesCount;
  app.Open(FeedViewArgs{Delivery({post})});
  app.Tap("Share");
  const QJsonObject event = app.http.Last("/UsageEvents").Json();
  EXPECT_EQ(event["name"], "Share Clicked");
  // Compares the whole object, so a further property would fail as well.
  EXPECT_EQ(event["properties"], QJsonObject({{"ShareType", "Post"}, {"PostId", post->postId}}));
  app.Back();
  app.Tap("Comments");
  app.Fill("Write a comment", "See you there");
  app.Tap("Send", 1);
  // The feed's own post object is counted up, and by exactly one, even though the comment passes
  // through another screen.
  EXPECT_EQ(post->repliesCount, comments + 1);
  app.ui->CurrentPopup()->Close();
  app.Settle();
  app.Tap(post->userInfo->name);
  EXPECT_TRUE(app.Sees("@" + post->userInfo->handle));
}

TEST(Experience, JoiningBringsTheAnswerButtonAndTheCommunitysScreens) {
  Harness app({.user = Town::MAYA});
  // Leaves out the number of interested people, which the screen has to cope with.
  app.http.Answer("GET .*/StatusCounts", R"({"going": 2})");
  app.Open(FeedViewArgs{Delivery({ExperienceOf(app, "Green Thumbs")})});
  app.Tap("Join community");
  app.Tap("Join", 4);
  app.Tap("Got it", 4);
  EXPECT_TRUE(app.Sees("RSVP"));
  // Each control opens a screen of its own, and going back must uncover the feed again for the
  // next one to be found.
  for (const auto& [control, screen] :
       {std::pair{"2 people are going", Constants::POPUP_COMMUNITIES_EXPERIENCE_ATTENDEES},
        {"More", Constants::POPUP_COMMUNITIES_EXPERIENCE_ACTIONS},
        {"Green Thumbs", Constants::POPUP_COMMUNITIES_BROWSE}}) {
    app.Tap(control);
    EXPECT_EQ(app.Top(), screen);
    app.Back();
  }
}

TEST(Experience, ANeighboursExperienceDoesNotGetTheFirstWallsCommunity) {
  Harness app({.user = Town::MAYA});
  FeedViewEventArgs args = Delivery({ExperienceOf(app, "Green Thumbs")});
  args.feedViewWallType = FeedViewWallType::Wall;
  args.originalWallData = WallOf(app, "Corner Cup");
  // This community belongs to the wall the feed started from, while the post comes from another;
  // showing "Regulars" on it would be wrong.
  args.communityData = MakeRef<CommunityData>({.communityHomeId = args.originalWallData->id, .title = "Regulars"});
  app.Open(FeedViewArgs{args});
  EXPECT_TRUE(app.SeesSoon("Green Thumbs"));
}

TEST(EmptyArea, AsksOnceForEachCategory) {
  Harness app;
  // Every category gets the same post, so none has a reason to be asked again for lack of posts.
  app.http.Answer("/Area/Posts", R"({"data": [{"postId": "2", "text": "Soup"}]})");
  app.Open(FeedViewEmptyArgs{WallOf(app, "Town Library")});
  ASSERT_TRUE(app.SeesSoon("Show posts"));
  // Gives repeated requests time to appear before the categories are counted.
  app.Step(2);
  QStringList categories;
  for (const auto& request : app.http.Sent("/Area/Posts")) categories << request.Query("category");
  EXPECT_GT(categories.size(), 1);
  // A set drops duplicates, so equal sizes mean that no category was asked for twice.
  EXPECT_EQ(QSet(categories.begin(), categories.end()).size(), categories.size()) << categories.join(' ').toStdString();
}

TEST(EmptyArea, OffersTheAreasPostsByCategory) {
  Harness app;
  // The only post is deleted, which must count as having none.
  app.http.Answer("/Area/Posts", R"({"data": [{"postId": "1", "deleted": true}]})");
  app.Open(FeedViewEmptyArgs{WallOf(app, "Town Library")});
  EXPECT_TRUE(app.SeesSoon("Nobody has posted around here yet."));
  EXPECT_FALSE(app.IsOpen(POPUP_FEED_VIEW));
  app.Back();

  // The word boundary keeps 4 from matching a longer number that begins with it. Both rules have
  // to win over the general one set earlier.
  app.http.Answer("/Area/Posts.*category=4\\b", R"({"data": [{"postId": "2", "text": "Soup"}]})");
  app.http.Answer("/Area/Posts.*category=16\\b", R"({"data": [{"postId": "3", "text": "Darts"}]})");
  app.Open(FeedViewEmptyArgs{WallOf(app, "Town Library")});
  ASSERT_TRUE(app.SeesSoon("Show posts"));
  const auto feedShows = [&](const QString& text) {
    // Searches only the feed's list, so the same text on the screen beneath cannot satisfy the
    // check.
    return Objects::GetComponentsInChildren<Label>(ListOf(app)).Any([&](Label* label) {
      return label->Text() == text;
    });
  };
  app.Tap("Fun", 1);
  EXPECT_TRUE(feedShows("Darts"));
  app.Back();
  EXPECT_TRUE(app.Sees("Show posts"));
  app.Tap("Food", 1);
  EXPECT_TRUE(feedShows("Soup"));

  // Closed by its id this time, without going back; the categories must still open the feed
  // afterwards.
  app.ui->ClosePopup(POPUP_FEED_VIEW);
  app.Settle();
  app.Tap("Fun", 1);
  EXPECT_TRUE(feedShows("Darts"));
  app.Back();
  // The first step back leaves the feed, the second the screen of categories.
  app.Back();
  EXPECT_EQ(app.Top(), Constants::POPUP_NAME_HOMEPANEL);
}
}  // namespace
