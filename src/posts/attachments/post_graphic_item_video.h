#pragma once

#include "engine/widgets/toggle.h"
#include "posts/attachments/post_graphic_item_base.h"
#include "ui/video/video_display.h"

/// The view of a video. Until the user takes control it plays while it is wholly on the screen.
class PostGraphicItemVideo : public PostGraphicItemBase {
  Q_OBJECT
  FIELD(VideoDisplay*, display)
  FIELD(QQuickItem*, playButton)
  FIELD(QQuickItem*, previewButton)
  FIELD(QQuickItem*, stopButton)
  /// On is muted.
  FIELD(Toggle*, volumeToggle)

 public:
  void Setup(const Args& args) override;
  void SetupReadOnly(const Ref<Attachments>& att, const QString& postId) override;
  /// For lists that decide which of their videos may play.
  void SetVideoState(bool canPlay, bool isManualPlay);
  bool IsManualPlayControl() const { return manualPlayControl; }
  /// Null before a set-up.
  VideoPlayer* Player() const { return display->Player(); }

  QImage GetPreview() const override { return Player() ? Player()->FirstFrame() : QImage(); }
  PreviewContent GetPreviewContent() const override {
    return {.kind = PreviewContent::Kind::Video, .player = Player()};
  }

  Q_INVOKABLE void OnPressedPlay();
  Q_INVOKABLE void OnPressedStop();
  Q_INVOKABLE void OnToggleVolume();
  void OnPressedPreviewMe() override;

 protected:
  void OnEnabled() override { Restart(scan, ScanVideoOntoScreen()); }
  void OnDestroyed() override { ReturnPlayer(); }
  Picture* Display() const override { return display; }
  QString GetContentType() const override { return "video/mp4"; }
  Async<QByteArray> GetContentBytes() override;

 private:
  void PreparePlayer(const QString& path);
  void ReturnPlayer();
  Task ScanVideoOntoScreen();
  bool IsFullyOnScreen() const;
  void Play();
  void Stop();
  void ShowState();

  QString videoPath;
  List<Subscription> playerEvents;
  Routine scan;
  bool manualPlayControl = false;
  bool canPlayVideo = true;
};
