/*
 * Stages wall panels and the popups that hang on a wall or one of its posts. The posts come from
 * the sample town's walls, mostly Corner Cup, and the busiest one is chosen so that comments and
 * likes have something to show. Some screens add posts or replies through the server first, and
 * this must happen before the panel opens and loads its page. Bodies without a sign-in show what a
 * guest sees.
 */
#include "core/screens/records/walls_screens.h"
#include "core/data/post_data.h"
#include "core/data/search_data.h"
#include "core/notifications/notification_content.h"
#include "gallery/gallery.h"
#include "support/hostile_text.h"
#include "support/town_feed.h"

namespace {

/// The most discussed of the wall's newest posts.
Ref<PostData> BusiestPost(Harness& app, const QString& place = "Corner Cup") {
  // Compares by number of replies; of equals, the first wins. The place must have at least one
  // post, as the maximum of an empty range is undefined.
  return std::ranges::max(PostsOf(app, place), {}, [](const auto& post) { return post->repliesCount; });
}

// Works for any record with the members `wall` and `post`, declared in that order, as designated
// initialisers require.
template <class R>
void OpenForPost(Harness& app) {
  app.SignIn();
  app.Open(R{.wall = WallOf(app, "Corner Cup"), .post = BusiestPost(app)});
}

}  // namespace

SCREEN("V2WallPanel") {
  app.SignIn();
  // Posted by Jonas before the wall opens, so that the text with piled-up marks is part of the
  // first page shown.
  app.server.Call(Town::JONAS, "POST /v1/Walls/" + Town::WallId("Forno Rosso") + "/Posts",
                  QJsonObject{{"text", PiledUpMarks()}});
  app.Open(WallPanelArgs{.wallId = Town::WallId("Forno Rosso")});
  app.Shot("V2WallPanel-marks");
  app.Back();
  for (const QString place : {"Museum of Modern Colour", "Founders Green", "The Velvet Anchor"}) {
    app.Open(WallPanelArgs{.wallId = Town::WallId(place)});
    // The last word of the place names the shot: "Founders Green" gives "V2WallPanel-green".
    app.Shot("V2WallPanel-" + place.section(' ', -1).toLower());
    app.Back();
  }
  // The events strip, swiped to its end.
  app.Open(WallPanelArgs{.wallId = Town::WallId("Museum of Modern Colour")});
  // The drag has to begin on an event for the strip, not the panel, to take it; twice the centre's
  // x makes it one screen width long.
  const QPointF events = app.PointOf(app.Find("Team Tirvo"));
  app.Drag(events, events - QPointF(app.Centre().x() * 2, 0));
  app.Shot("V2WallPanel-events");
  app.Back();
  app.Open(WallPanelArgs{.wallId = Town::WallId("Corner Cup"), .searched = true});
  app.Shot("V2WallPanel-search");
  app.Tap("See posts");
  app.Shot("V2WallPanel-top");
  app.Wheel(app.Centre(), -12);
  app.Settle();
}

SCREEN("V2IntegrationsPopup") {
  app.Open(IntegrationsArgs{.wall = WallOf(app, "Museum of Modern Colour"), .heading = PostType::Event});
}

SCREEN("V2CheckinPanel") { app.Open(CheckinPanelArgs{.wall = WallOf(app, "Corner Cup")}); }

SCREEN("V2WallChoices") {
  app.SignIn();
  app.Open(WallChoicesArgs{.wall = WallOf(app, "Forno Rosso")});
}

SCREEN("V2LikesPopup") {
  const auto post = BusiestPost(app);
  app.Open(LikesArgs{.wallId = post->wall->id, .postId = post->postId, .likesCount = post->likesCount});
}

SCREEN("V2WallPanelPostProperties") { OpenForPost<PostPropertiesArgs>(app); }

SCREEN("V2SendReport") { OpenForPost<SendReportArgs>(app); }

SCREEN("UserPostMoreMenu") { app.Open("UserPostMoreMenu"); }

SCREEN("V2WallPanelPostShare") {
  app.Open(WallPanelArgs{.wallId = Town::WallId("Corner Cup")});
  // The button may lie below the visible part of the panel, where a tap would not reach it.
  app.ScrollTo("Share");
  app.Tap("Share");
}

SCREEN("V2HashTagPostPopup") { app.Open(HashTagPostArgs{.hashtag = MakeRef(HashTagData{.hashtagText = "coffee"})}); }

SCREEN("V2WallExploreNearby") { app.Open(WallExploreNearbyArgs{}); }

SCREEN("Posts/V3PostCommentsPanel") {
  const auto post = PostsOf(app, "Forno Rosso").front();
  // The plain reply goes in second, so the shot shows whether the marks of the first spill over
  // its neighbour.
  for (const QString& text : {PiledUpMarks(), QString("Under the pile")}) {
    app.server.Call(Town::JONAS, "POST /v1/Walls/" + post->wall->id + "/Posts/" + post->postId + "/Replies",
                    QJsonObject{{"text", text}});
  }
  app.Open(PostCommentsArgs{.wall = post->wall, .post = post});

  app.Shot("Posts/V3PostCommentsPanel-marks");
  app.Back();
  // Signs in and opens another post, so the last picture shows a member's view and the marks shot
  // a guest's.
  OpenForPost<PostCommentsArgs>(app);
}

SCREEN("V2WallPanelComments") {
  app.SignIn();
  const auto post = BusiestPost(app);
  // The panel is asked for as an IPostScreen, so that the post's comments can be opened on it
  // directly, without a tap.
  app.Open<IPostScreen>(WallPanelArgs{.wallId = post->wall->id})
      ->ShowPost(post->postId, post->continuationToken, true, "", false);
  // The comment field appears only after a while, so settling alone could end too early.
  EXPECT_TRUE(app.SeesSoon("Write a comment"));
  app.Settle();
}
