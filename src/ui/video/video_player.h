#pragma once

#include <QImage>

#include "engine/scene/component.h"

class FileDownload;
class IMovie;
class QTemporaryDir;

/// Plays one video into any number of `VideoDisplay`s. Playback holds still while none of them is active.
class VideoPlayer : public Component {
  Q_OBJECT
  /// Opened when the player is created; see `Open`.
  OPTIONAL_FIELD(QString, videoPath, {})
  /// Whether playback starts as soon as the video is open.
  OPTIONAL_FIELD(bool, autoStart, true)
  OPTIONAL_FIELD(bool, loop, false)
  OPTIONAL_FIELD(bool, muted, false)

 public:
  VideoPlayer();
  ~VideoPlayer() override;

  /// An absolute path, a resource (":/content/...") or an http or https address.
  void Open(const QString& path);
  void SetAutoStart(bool value) { autoStart = value; }
  void SetLooping(bool value) { loop = value; }

  /// Before the video is open this only states the wish.
  void Play() { SetPlaying(true); }
  void Pause() { SetPlaying(false); }
  /// Rewinds, and shows the first frame again.
  void Stop();
  bool IsPlaying() const { return playing; }
  void SetMuted(bool value);
  bool IsMuted() const { return muted; }
  bool HasFailed() const { return failed; }

  /// Both are null until `onFirstFrameReady`.
  const QImage& Frame() const { return frame; }
  const QImage& FirstFrame() const { return firstFrame; }

  /// Lets playback run while the guard lives; an active display holds one.
  ScopeGuard Watch();

  Event<> onFirstFrameReady;
  Event<QImage> onFrame;
  /// Playback began by itself, for `autoStart`.
  Event<> onAutoStarted;
  /// `IsPlaying` or `IsMuted` changed.
  Event<> onStateChanged;
  /// The end of a video that does not loop.
  Event<> onFinished;
  Event<QString> onError;

 protected:
  void OnCreated() override;
  void OnDestroyed() override { Close(); }
  void OnAppPause(bool paused) override;

 private:
  void Download(const QString& url);
  void OpenFile(const QString& path);
  void Close();
  void SetPlaying(bool value);
  void ApplyState();
  void ShowFrame(const QImage& image);
  void OnEnded();
  void ReportError(const QString& error);

  std::unique_ptr<QTemporaryDir> downloadFolder;
  std::unique_ptr<FileDownload> download;
  std::unique_ptr<IMovie> player;
  QImage frame;
  QImage firstFrame;
  ScopeGuard awake;
  int watchers = 0;
  bool playing = false;
  bool appPaused = false;
  bool failed = false;
};
