#pragma once

#include "accounts/signin/states/sign_in_state.h"
#include "engine/scroll/snap_pager.h"
#include "ui/video/video_display.h"
#include "ui/video/video_player.h"

/// One page of the introduction: its opening clip and the loop after that.
class VideoContainer : public QObject {
  Q_OBJECT
  FIELD(VideoPlayer*, startVideo)
  FIELD(VideoPlayer*, loopVideo)

  friend class StateFirstLoginIntro;
};

/// The introduction's pages of video. Two displays take turns, so that no gap shows between clips.
class StateFirstLoginIntro : public SignInState {
  Q_OBJECT
  FIELD(VideoDisplay*, videoFrame)
  FIELD(VideoDisplay*, videoFrame2)
  FIELD(SnapPager*, pager)
  LIST_FIELD(VideoContainer, videos)

 public:
  Q_INVOKABLE void OnPressedSkip();

 private:
  void OnCreated() override;
  void OnStarted() override { Start(videos[currentPage]->startVideo); }
  void OnPageChange(int page);
  void OnVideoEnd(const VideoPlayer* player);
  void Start(VideoPlayer* video) { Restart(switching, SwitchTo(video)); }
  Task SwitchTo(VideoPlayer* video);

  VideoDisplay* shown = nullptr;
  VideoDisplay* hidden = nullptr;
  Routine switching;
  /// Holds the loading icon until the scene has gone.
  ScopeGuard leaving;
  int currentPage = 0;
};
