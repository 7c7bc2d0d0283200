#pragma once

#include "engine/widgets/picture.h"
#include "ui/video/video_player.h"

/// Draws what a video player plays, and its placeholder before the first frame.
class VideoDisplay : public Picture {
  Q_OBJECT
  Q_PROPERTY(VideoPlayer* player READ Player WRITE SetPlayer)

 public:
  VideoPlayer* Player() const { return player; }
  /// Null empties the display.
  void SetPlayer(VideoPlayer* next);

 protected:
  void OnEnabled() override { watching = player ? player->Watch() : ScopeGuard(); }
  void OnDisabled() override { watching.Release(); }

 private:
  Weak<VideoPlayer> player;
  Subscription frames;
  ScopeGuard watching;
};
