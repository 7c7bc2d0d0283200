/*
 * Plays both ends of a live broadcast: the app is one, and a bare video streamer held by the test
 * is the other. In the first test the app hosts and the streamer watches; in the second it is the
 * other way round. The streamer is given the application id, token and channel that the server put
 * into the live post, so that post must exist before it can join or start. The last two tests need
 * only the app, with requests or permissions refused.
 */
#include "chats/broadcast/video_streamer.h"
#include "engine/text/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "support/broadcasts.h"
#include "support/composing.h"

namespace {

using namespace Broadcasts;
using enum IVideoStreamer::CLIENT_TYPE;
// The ending allows a query but no longer path: .../Walls/7/Posts?point=1,2 matches,
// .../Walls/7/Posts/9/Likes does not.
constexpr auto CREATE = R"(POST /v1/Walls/[^/]+/Posts(\?|$))";

struct Broadcast : testing::Test {
  Ref<PostData> NewestLivePost(const QString& email) {
    return app.server.Get<Ref<PostRootData>>(email, "/v1/Walls/" + wall->id + "/LivePosts")->data.front();
  }

  // Stays ahead of wall, which is read through it: members are built in the order they are
  // declared.
  Harness app{{.user = Town::MAYA}};
  Ref<WallData> wall = Wall(app);
  VideoStreamer other;
};

TEST_F(Broadcast, TheHostIsSeenCountsViewersKeepsAMutedMicrophoneOffAndMustEndToLeave) {
  Composing::OpenAtCafe(app);
  app.Tap("Go live");
  app.Fill("What is your broadcast about?", "Latte art");
  app.Tap("Microphone");
  GoLive(app);
  EXPECT_TRUE(app.Sees("LIVE"));

  bool seen = false, muted = false;
  // Subscribed before joining, so that a frame or mute state that comes early is not missed.
  other.OnRemoteFrame.Subscribe(&other, [&] { seen = true; });
  other.OnRemoteAudioStateChanged.Subscribe(
      &other, [&](auto state) { muted = state == IVideoStreamer::REMOTE_STATE::REMOTE_MUTED; });
  const auto live = NewestLivePost(Town::JONAS)->attachments[0]->live;
  other.Init(live->applicationId, AUDIENCE);
  other.JoinStream(live->token, live->channel);
  EXPECT_TRUE(app.WaitUntil([&] { return seen && muted; })) << seen << muted;
  EXPECT_EQ(static_cast<Label*>(app.Find("viewers"))->Text(), "1");

  // Only one PATCH is refused, so the first END LIVE fails and leaves the broadcast open for End
  // to finish.
  app.http.Refuse("PATCH", 500, 1);
  app.Back();
  app.Tap("END LIVE");
  EXPECT_TRUE(app.Sees("Something went wrong, please try again"));
  End(app);
  EXPECT_EQ(app.Top(), "V2BroadcastEndedPopup");
  app.Back();
  EXPECT_FALSE(app.IsOpen("V2BroadcastPopup"));
}

TEST_F(Broadcast, AViewerSeesTheHostAndAFailedLikeIsUndone) {
  const auto created = app.server.Call(Town::JONAS, "POST /v1/Walls/" + wall->id + "/Posts",
                                       QJsonObject{{"text", "Hi"}, {"isLiveBroadcast", true}});
  const auto live = created["attachments"][0]["live"];
  other.StartCameraPreview();
  other.Init(live["applicationId"].toString(), BROADCASTER);
  other.StartStream(live["token"].toString(), live["channel"].toString(), live["userId"].toString().toUInt());

  // A link to the broadcast lands on the strip, where it is watched.
  const auto linked = NewestLivePost(Town::MAYA);
  app.OpenLink(Format("https://tirvo.example/301/{0}/{1}/{2}/u", wall->id, linked->postId, linked->continuationToken));
  EXPECT_FALSE(app.StepUntil([&] { return app.Find("This post no longer exists."); }, 4));
  EXPECT_TRUE(app.Sees("Live now"));
  app.Tap("Hi");
  ASSERT_EQ(app.Top(), "V2BroadcastPopup");
  EXPECT_TRUE(app.WaitUntil([&] { return !static_cast<Picture*>(Objects::Find("video"))->IsEmpty(); }));
  app.Tap("Like");
  app.http.Refuse("DELETE .*/Likes");
  // This DELETE is refused, so the like must come back and the next tap must send a second DELETE.
  // Had the like stayed off, that tap would add one and the count would stay at 1.
  app.Tap("Like");
  EXPECT_EQ(app.http.Count("DELETE .*/Likes"), 1);
  app.Tap("Like");
  EXPECT_EQ(app.http.Count("DELETE .*/Likes"), 2) << "the like is back, so this takes it away again";
  EXPECT_EQ(NewestLivePost(Town::MAYA)->likesCount, 1);
  other.MuteVideoStream(true);
  EXPECT_TRUE(app.WaitUntil([&] { return app.Find("The camera is off."); }));
}

TEST_F(Broadcast, GoingLiveFallsBackToPracticeAndNeedsNoWall) {
  OpenAsHost(app, nullptr, "  ");
  GoLive(app);
  EXPECT_TRUE(app.Sees("Title cannot be empty"));
  app.Tap("Edit title");
  app.Fill("What is your broadcast about?", "Here");

  // Three creations in turn: the first is held while the broadcast is ended, the second gets a
  // 500, the third goes through.
  app.http.Hold(CREATE, 1);
  GoLive(app);
  app.Tap("End broadcast");
  app.http.Refuse(CREATE, 500, 1);
  GoLive(app);
  EXPECT_TRUE(app.Sees("Cannot send post for this wall"));

  GoLive(app);
  EXPECT_EQ(app.http.Last(CREATE).Query("point"), "40.7,-73.9");
  End(app);
  EXPECT_TRUE(app.Sees("Your broadcast has ended"));
}

TEST_F(Broadcast, WithoutPermissionsNothingStartsAndTheScreenStillCloses) {
  app.platform.permissions.states[Permission::Camera] = PermissionState::Denied;
  OpenAsHost(app, wall, "Hello");
  for (const char* control : {"Microphone", "Camera", "Switch camera"}) app.Tap(control);
  GoLive(app);
  EXPECT_EQ(app.http.Count(CREATE), 0);
  app.Back();
  EXPECT_FALSE(app.IsOpen("V2BroadcastPopup"));
}

}  // namespace
