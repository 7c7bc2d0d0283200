/*
 * Takes a video from a path or web address to frames for its displays. A web address is first
 * downloaded into a temporary folder and then opened like a local file. Watchers, app pauses,
 * muting and play requests each change one condition and then call ApplyState, which works out
 * from all of them whether the movie runs. The first frame is kept, because it both unlocks
 * playback and is what Stop shows again.
 */
#include "ui/video/video_player.h"

#include <QTemporaryDir>

#include "core/images/file_download.h"
#include "engine/engine.h"
#include "platform/media_kit.h"
#include "platform/settings.h"

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() { Close(); }

void VideoPlayer::Open(const QString& path) {
  Close();
  videoPath = path;
  FileDownload::IsWebAddress(path) ? Download(path) : OpenFile(path);
}

void VideoPlayer::Stop() {
  // A first frame that is still to come must not start playback after this.
  autoStart = false;
  if (!playing) return;
  SetPlaying(false);
  if (firstFrame.isNull()) return;
  player->Rewind();
  // ShowFrame drops what the rewound movie delivers while nothing plays, so the first frame is
  // raised by hand.
  onFrame.Raise(frame = firstFrame);
}

void VideoPlayer::SetMuted(bool value) {
  if (value == std::exchange(muted, value)) return;
  ApplyState();
  onStateChanged.Raise();
}

ScopeGuard VideoPlayer::Watch() {
  ++watchers;
  ApplyState();
  // The guard may outlive the player, hence the weak reference.
  return ScopeGuard([self = Weak(this)] {
    if (!self) return;
    --self->watchers;
    self->ApplyState();
  });
}

void VideoPlayer::OnCreated() {
  if (!videoPath.isEmpty()) Open(QString(videoPath));
}

void VideoPlayer::OnAppPause(bool paused) {
  appPaused = paused;
  ApplyState();
}

// Qt's player would open an address on the main thread and without checking certificates, so it only ever gets files.
void VideoPlayer::Download(const QString& url) {
  const QDir cache(Inject<Settings>()->cacheDir);
  cache.mkpath(".");
  downloadFolder = std::make_unique<QTemporaryDir>(cache.filePath("video"));
  if (!downloadFolder->isValid()) return ReportError(downloadFolder->errorString());
  const QString path = downloadFolder->filePath("video.mp4");
  download = std::make_unique<FileDownload>(url, path, path + "_tmp", [this, path](const QString& error) {
    error.isEmpty() ? OpenFile(path) : ReportError(error);
  });
}

void VideoPlayer::OpenFile(const QString& path) {
  player = MediaKit().OpenMovie(path, {.onFrame = [this](const QImage& picture) { ShowFrame(picture); },
                                       .onError = [this](const QString& error) { ReportError(error); },
                                       .onEnded = [this] { OnEnded(); }});
  ApplyState();
}

void VideoPlayer::Close() {
  // The movie and the download go before the folder, which deletes its files when it is destroyed.
  // The watcher count stays, since displays keep their guards when another video is opened.
  player.reset();
  download.reset();
  downloadFolder.reset();
  frame = firstFrame = {};
  playing = failed = false;
  awake.Release();
}

void VideoPlayer::SetPlaying(bool value) {
  if (value == std::exchange(playing, value)) return;
  ApplyState();
  onStateChanged.Raise();
}

void VideoPlayer::ApplyState() {
  // If the last watcher leaves during playback, this turns false and the movie pauses, but
  // `playing` stays true, so the next watcher resumes it.
  const bool runs = player && !failed && playing && watchers > 0 && !appPaused && !firstFrame.isNull();
  // Its frames arrive by themselves, and what shows or follows them runs in the frames of the loop.
  if (runs != static_cast<bool>(awake)) awake = runs ? Engine::Current().StayAwake(this) : ScopeGuard();
  if (!player || failed) return;
  player->SetMuted(muted);
  // A paused player still delivers the frame at its position.
  player->SetPlaying(runs);
}

void VideoPlayer::ShowFrame(const QImage& image) {
  const bool isFirst = firstFrame.isNull();
  if (!isFirst && !playing) return;
  if (isFirst) firstFrame = image;
  onFrame.Raise(frame = image);
  if (!isFirst) return;
  // A Play from before the first frame takes effect here, now that `firstFrame` is set.
  ApplyState();
  onFirstFrameReady.Raise();
  if (!autoStart || playing) return;
  Play();
  onAutoStarted.Raise();
}

void VideoPlayer::OnEnded() {
  player->Rewind();
  // When looping, `playing` is still true and ApplyState runs the rewound movie again.
  if (loop || !playing) return ApplyState();
  SetPlaying(false);
  onFinished.Raise();
}

void VideoPlayer::ReportError(const QString& error) {
  // Only the first error counts until Close clears the flag. It is set before SetPlaying, so that
  // ApplyState releases the awake guard but leaves the failed movie alone.
  if (std::exchange(failed, true)) return;
  Log::Warning(QString("Cannot play the video: %1\n%2").arg(error, videoPath));
  SetPlaying(false);
  onError.Raise(error);
}

QML_TYPE(VideoPlayer)
#include "moc_video_player.cpp"
