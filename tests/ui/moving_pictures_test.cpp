/*
 * Checks still, animated and video pictures by the colour at the centre of the screen, and the
 * pool that lends out video players. Test files are served under made-up addresses; the moving
 * ones show red first and then blue, so the colour tells how far playback has come. Image tests
 * advance the engine by fixed steps, while video tests wait for a state to appear.
 */
#include "support/media_stage.h"
#include "ui/images/gif_image.h"
#include "ui/video/media_player_pool.h"
#include "ui/video/video_display.h"

namespace {

class Pictures : public testing::Test, protected MediaStage {
 protected:
  // Waits because a video frame turns up some time after the call that asks for it; false means
  // that the colour never came within the limit.
  bool Shows(const QString& color) {
    return WaitUntil([&] { return ColorAt(Centre()) == color; }, 10);
  }
};

TEST_F(Pictures, AReusedImageNeverShowsItsEarlierPicture) {
  Load("UrlImage { anchors.fill: parent }");
  auto* image = Get<UrlImage>();
  QStringList news;
  image->onLoaded.Subscribe(image, [&] { news << "loaded"; });
  image->onFailed.Subscribe(image, [&] { news << "failed"; });

  image->Load(Serve("red", Png({20, 20})));
  Step();
  EXPECT_EQ(ColorAt(Centre()), "red");
  image->Load(Serve("blue", Png({20, 20}, Qt::blue)));
  // The red picture has to go as soon as another is asked for, not when that one arrives.
  EXPECT_TRUE(image->IsEmpty());
  // An empty address fails and also replaces the pending blue picture, which is why "loaded"
  // appears only once in the news.
  image->Load("");
  Step();
  image->Load("https://files.test/missing");
  Step();
  EXPECT_TRUE(image->IsEmpty());
  EXPECT_EQ(news, (QStringList{"loaded", "failed", "failed"}));

  image->SetTexture(Plain({20, 20}));
  image->Load("");
  EXPECT_TRUE(image->IsEmpty());
}

TEST_F(Pictures, AnImageIsDecodedForItsSizeAndAgainWhenItGrows) {
  Load("UrlImage {}");
  auto* image = Get<UrlImage>();
  image->Load(Serve("large", Png({1000, 1000})));
  image->setSize({120, 120});
  Step(0.1);
  // The decoded width is the next power of two above the item's, 128 for 120 and 512 for 500, and
  // not the 1000 of the source.
  EXPECT_EQ(image->Texture().width(), 128);
  image->setSize({500, 120});
  Step(0.1);
  EXPECT_EQ(image->Texture().width(), 512);
}

TEST_F(Pictures, AnAnimatedImageLoops) {
  Load("GifImage { anchors.fill: parent }");
  Get<GifImage>()->Load(Serve("clip.gif", RedThenBlue("gif")));
  // Moves the samples to the middle of each half second, at 0.25, 0.75 and 1.25, away from the
  // moments when the picture changes. The third one is red only if the animation starts over.
  Step(0.25);
  for (const char* color : {"red", "blue", "red"}) {
    EXPECT_EQ(ColorAt(Centre()), color);
    Step(0.5);
  }
}

TEST_F(Pictures, AVideoPlaysLoopsAndStopsOnItsFirstFrame) {
  Load("VideoDisplay { anchors.fill: parent; player: VideoPlayer { loop: true; autoStart: false } }");
  auto* player = Get<VideoPlayer>();
  player->Open(Serve("clip.mp4", RedThenBlue("mp4")));
  ASSERT_TRUE(Shows("red"));
  EXPECT_FALSE(player->IsPlaying());

  player->Play();
  // Red after blue can only come from the loop, as the clip shows red just at its beginning.
  for (const char* color : {"blue", "red", "blue"}) ASSERT_TRUE(Shows(color));
  player->Stop();
  EXPECT_EQ(ColorAt(Centre()), "red");

  player->SetLooping(false);
  // The second round shows that a finished player starts over when played again. The handler runs
  // once at most, so it never writes to the flag of an earlier round.
  for (int round = 0; round < 2; ++round) {
    bool finished = false;
    player->onFinished.Once(player, [&] { finished = true; });
    player->Play();
    ASSERT_TRUE(WaitUntil([&] { return finished; }, 10));
    EXPECT_EQ(ColorAt(Centre()), "blue");
  }
}

TEST_F(Pictures, AVideoThatCannotBeReadTellsSo) {
  Load("Item { VideoPlayer {} }");
  auto* player = Get<VideoPlayer>();
  for (const QString& path : {QString("https://files.test/missing"), File("bad.mp4", "not a video")}) {
    player->Open(path);
    EXPECT_TRUE(WaitUntil([&] { return player->HasFailed(); }, 10));
  }
}

TEST_F(Pictures, ThePoolKeepsIdlePlayersForTwoMinutes) {
  const QString url = Serve("clip.mp4", RedThenBlue("mp4"));
  MediaPlayerPool& pool = MediaPlayerPool::Current();
  // Weak references turn null when the pool destroys a player, without keeping it alive.
  const Weak older = pool.GetMediaPlayer(url);
  const Weak newer = pool.GetMediaPlayer(url);
  EXPECT_NE(older.Get(), newer.Get());
  pool.ReturnMediaPlayer(newer);
  pool.ReturnMediaPlayer(older);
  Step();  // a download that hears nothing for half a minute fails

  const auto pass = [this](int seconds) {
    for (int i = 0; i < seconds; ++i) engine.Tick(1);
  };
  // One second short of the two minutes both players are still idle in the pool, and the one
  // returned last is handed out first.
  pass(119);
  EXPECT_EQ(pool.GetMediaPlayer(url), older.Get());
  EXPECT_TRUE(newer);
  // The player that was taken out again is in use and outlives any wait; the one left idle is
  // removed.
  pass(400);
  EXPECT_TRUE(older);
  EXPECT_FALSE(newer);
}

}  // namespace
