#pragma once

#include "engine/widgets/toggle.h"
#include "ui/video/video_display.h"
#include "ui/viewer/preview_item.h"

/// A page that shows and drives the player of a video attachment, and stops it when the page leaves the screen.
class PreviewVideo : public PreviewItem {
  Q_OBJECT
  FIELD(VideoDisplay*, display)
  /// Shown while the video does not play.
  FIELD(QQuickItem*, pauseIcon)
  /// On is muted.
  FIELD(Toggle*, volumeToggle)

 public:
  void Setup(const PreviewContent& content) override;
  Q_INVOKABLE void OnPressedScreen();
  Q_INVOKABLE void OnToggleVolume();

 private:
  Task ScanVideoOntoScreen();
  void ShowState();

  Weak<VideoPlayer> mediaPlayer;
};
