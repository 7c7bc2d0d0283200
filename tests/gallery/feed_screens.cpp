/*
 * Pictures the feed, explore and location screens with posts taken from the sample town. Posts are
 * wrapped in a Delivery or passed with their wall in the record that opens the screen. States that
 * normal use would not show, such as a failed load, are made by having app.http refuse requests
 * before the screen opens.
 */
#include "core/screens/records/feed_screens.h"
#include "core/data/screen_modes.h"
#include "core/helpers/popup_paths.h"
#include "feed/explore/v3_explore_wall_categories_bar.h"
#include "gallery/gallery.h"
#include "support/stage.h"
#include "support/town_feed.h"

SCREEN("Feed/V3FeedViewPopup") {
  app.SignIn(Town::MAYA);
  const auto posts = PostsOf(app, "Corner Cup");
  const auto photos = posts.Find([](const auto& post) { return post->attachments.Count() > 1; });
  const auto text = posts.Find([](const auto& post) { return post->attachments.empty(); });
  // Adds 5 times 41 characters, 205 in all, so that the text is too long to show whole and "Read
  // more" appears.
  photos->text += QString(" And there is a lot more to say about it.").repeated(5);
  // The order matters: the two swipes below move from the text to the experience and on to the
  // photos, and the pictures are named to match.
  app.Open(FeedViewArgs{Delivery({text, ExperienceOf(app, "Alder Runners"), photos})});
  app.Shot("Feed/V3FeedViewPopup-text");
  SwipeUp(app);
  app.Shot("Feed/V3FeedViewPopup-experience");
  SwipeUp(app);
  app.Shot("Feed/V3FeedViewPopup-photos");
  app.Tap("Read more");
  app.Shot("Feed/V3FeedViewPopup-expanded");
  app.Back();
  const auto video = PostsOf(app, "Alder Marina").Find([](const auto& post) {
    // The check for attachments must come first, as front() on an empty list is not allowed.
    return !post->attachments.empty() && post->attachments.front()->mediaType == MediaType::Video;
  });
  // The video comes last, so it is still playing when the body ends; the gallery lists this screen
  // among those that may draw at rest for that reason.
  app.Open(FeedViewArgs{Delivery({video})});
  app.Shot("Feed/V3FeedViewPopup-video");
}

SCREEN("Feed/V3FeedPostMapPopup") {
  const auto post = PostsOf(app, "Corner Cup").front();
  app.Open(FeedPostMapArgs{post->wall, post});
}

SCREEN("Feed/V3FeedPostPropertiesPopup") {
  const auto post = PostsOf(app, "Corner Cup").front();
  app.Open(FeedPostPropertiesArgs{post->wall, post});
}

SCREEN("Explore/V3ExploreWall") {
  app.SignIn(Town::MAYA);
  app.Open(ExploreWallArgs{BlockType::Communities});
  app.Settle();
  app.Shot("Explore/V3ExploreWall-communities");
  app.Tap("Area");

  // No screen holds the strip of categories, so it is pictured over this one's title.
  QQuickItem* strip = LoadQml(R"(import "qrc:/content/feed/blocks"
    Panel { width: 1080; height: Theme.headerHeight; color: Theme.sheet; ExploreCategoriesBar { width: 1080 } })",
                              Objects::Find("ModalPanel"));
  Objects::GetComponentsInChildren<V3ExploreWallCategoriesBar>(strip).front()->Initialize(PostCategoryType::None);
  app.Settle();
  app.Tap("Fun");
  app.Shot("Explore/V3ExploreWall-categories");
  // The strip was hung into the open panel by hand, so it is taken out again before the screen
  // closes.
  Objects::Remove(strip);

  app.Back();
  app.http.Refuse("/Area/Posts", 500, 1);
  app.Open(ExploreWallArgs{BlockType::Area});
  app.Step(4);
  app.Shot("Explore/V3ExploreWall-failed");
}

SCREEN("Location/V3LocationPopup") {
  app.SignIn(Town::MAYA);
  app.Open(LocationArgs{.wallId = Town::WallId("Corner Cup")});
  app.Shot("Location/V3LocationPopup-low");
  app.Drag({400, 1260}, {400, 1900});
  app.Shot("Location/V3LocationPopup-wall");
  app.Tap("Communities", 1);
  app.Shot("Location/V3LocationPopup-empty");
  app.Back();

  const QString cafe = Town::WallId("Corner Cup");
  // The pattern ends after the wall's id, so it refuses /v1/Walls/x but not /v1/Walls/x/Posts. The
  // posts have a rule of their own, and both loads fail.
  app.http.Refuse("GET /v1/Walls/[^/]*$", 500, 1);
  app.http.Refuse("GET .*/Walls/" + cafe + "/Posts", 500, 1);
  app.Open(LocationArgs{.wallId = cafe});
  app.Step(4);
  app.Shot("Location/V3LocationPopup-failed");
  app.Tap("Experiences");
}

SCREEN("Feed/V3FeedViewEmptyPopup") {
  app.Open(FeedViewEmptyArgs{WallOf(app, "Corner Cup")});
  app.Step(2);
}
