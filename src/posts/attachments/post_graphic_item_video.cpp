/*
 * Plays a video with a player borrowed from `MediaPlayerPool`. `PreparePlayer` attaches the
 * player, subscribes to its events and starts the scan, a loop that plays or stops the video by
 * its place on the screen; `ReturnPlayer` undoes the attachment. `manualPlayControl` and
 * `canPlayVideo` decide whether the scan may start playback. For a picked video, `GetContentBytes`
 * also checks the size and reads the file for the upload.
 */
#include "posts/attachments/post_graphic_item_video.h"

#include <QFileInfo>

#include "core/helpers/graphics_helper.h"
#include "core/helpers/media_limits.h"
#include "core/images/file_download.h"
#include "engine/async/background.h"
#include "platform/files.h"
#include "ui/video/media_player_pool.h"

namespace {
constexpr double SCAN_INTERVAL = 0.3;
constexpr double EDGE_TOLERANCE = 0.001;
}  // namespace

void PostGraphicItemVideo::Setup(const Args& args) {
  PostGraphicItemBase::Setup(args);
  PreparePlayer(args.Text(0));
  // The scan already runs here, but it waits a frame before its first check, so this flag still
  // keeps a picked video from starting by itself.
  manualPlayControl = true;
  SendAttachment();
}

void PostGraphicItemVideo::SetupReadOnly(const Ref<Attachments>& att, const QString& postId) {
  PostGraphicItemBase::SetupReadOnly(att, postId);
  // The player also opens local files, which a server must not be able to name.
  if (FileDownload::IsWebAddress(att->url)) return PreparePlayer(att->url);
  ReturnPlayer();
  SendEvent(AttachmentEvents::IMAGE_FAILED);
}

void PostGraphicItemVideo::SetVideoState(bool canPlay, bool isManualPlay) {
  canPlayVideo = canPlay;
  manualPlayControl = isManualPlay;
  if (!Player()) return;
  // Under manual control the player must not start on its own either.
  Player()->SetAutoStart(!isManualPlay);
  if (!canPlay) Player()->Stop();
}

void PostGraphicItemVideo::OnPressedPlay() {
  manualPlayControl = true;
  if (Player()) Play();
}

void PostGraphicItemVideo::OnPressedStop() {
  manualPlayControl = true;
  if (Player()) Stop();
}

void PostGraphicItemVideo::OnToggleVolume() {
  if (Player()) Player()->SetMuted(volumeToggle->IsOn());
}

void PostGraphicItemVideo::OnPressedPreviewMe() {
  manualPlayControl = true;
  PostGraphicItemBase::OnPressedPreviewMe();
}

Async<QByteArray> PostGraphicItemVideo::GetContentBytes() {
  // This runs before any wait, so the listener hears of it while `Setup` is still running. A file
  // exactly at the limit is accepted.
  if (QFileInfo(videoPath).size() > Constants::VIDEO_SIZE_LIMIT) {
    SendEvent(AttachmentEvents::UPLOAD_LIMIT);
    SendEvent(AttachmentEvents::DELETE_ME, RemoveAttachmentArgs{});
    co_return {};
  }
  const auto file = co_await InBackground(std::bind_front(Files::Read, videoPath));
  const QByteArray bytes = file.ValueOr().value_or(QByteArray());
  // `Upload` returns on empty bytes without setting an error. Unless it is marked here,
  // `WaitForUploads` would go on waiting for an identifier that does not come.
  if (bytes.isEmpty()) MarkFailed();
  co_return bytes;
}

void PostGraphicItemVideo::PreparePlayer(const QString& path) {
  // The old player goes back first; otherwise it would stay out of the pool with its subscriptions
  // still pointing here.
  ReturnPlayer();
  videoPath = path;
  VideoPlayer* player = MediaPlayerPool::Current().GetMediaPlayer(path);
  player->SetLooping(true);
  display->SetPlayer(player);
  playerEvents = {player->onStateChanged.Subscribe(this, &PostGraphicItemVideo::ShowState),
                  player->onAutoStarted.Subscribe(this, [this] { SendEvent(AttachmentEvents::VIDEO_PLAY); }),
                  player->onFirstFrameReady.Subscribe(this, [this] { SendEvent(AttachmentEvents::IMAGE_LOADED); }),
                  player->onError.Subscribe(this, [this] { SendEvent(AttachmentEvents::IMAGE_FAILED); })};
  itemEvent = {GraphicItemEvent::ItemType::Video, this};
  ShowState();
  Restart(scan, ScanVideoOntoScreen());
  // The display may have a picture as soon as the player is attached, so this does not rely on a
  // later first-frame event.
  if (IsLoaded()) SendEvent(AttachmentEvents::IMAGE_LOADED);
}

void PostGraphicItemVideo::ReturnPlayer() {
  VideoPlayer* player = Player();
  if (!player) return;
  // Cancel before the player is detached and stopped: a late state change would call `ShowState`,
  // which uses `Player()` without a null check.
  for (Subscription& subscription : playerEvents) subscription.Cancel();
  display->SetPlayer(nullptr);
  player->Stop();
  player->SetMuted(true);
  MediaPlayerPool::Current().ReturnMediaPlayer(player);
}

Task PostGraphicItemVideo::ScanVideoOntoScreen() {
  co_await NextFrame();
  while (true) {
    co_await ScreenPoll(SCAN_INTERVAL);
    VideoPlayer* player = Player();
    // The scan ends for good here; `PreparePlayer` or `OnEnabled` starts a new one.
    if (!player || player->HasFailed()) co_return;
    if (IsFullyOnScreen()) {
      if (!player->IsPlaying() && !manualPlayControl && canPlayVideo) Play();
    } else if (player->IsPlaying()) {
      // Manual control is not asked here, so a video that the user started also stops once it is
      // partly off the screen. It then waits for the user to start it again.
      Stop();
      player->SetMuted(true);
    }
  }
}

// A view in a pooled cell, or scrolled out of its list, may still lie on the screen's area.
bool PostGraphicItemVideo::IsFullyOnScreen() const {
  const QRectF rect = GraphicsHelper::RectTransformToScreenSpace(Item());
  // The tolerance absorbs rounding: on a screen 800 high, a bottom edge at 800.0005 still fits,
  // one at 800.01 does not.
  return Objects::IsShown(Item()) && GraphicsHelper::FitsScreenWidth(rect) && rect.y() > -EDGE_TOLERANCE &&
         rect.bottom() < Screen::Height() + EDGE_TOLERANCE;
}

void PostGraphicItemVideo::Play() {
  Player()->Play();
  SendEvent(AttachmentEvents::VIDEO_PLAY);
}

void PostGraphicItemVideo::Stop() {
  Player()->Stop();
  SendEvent(AttachmentEvents::VIDEO_STOP);
}

void PostGraphicItemVideo::ShowState() {
  const bool playing = Player()->IsPlaying();
  playButton->setVisible(!playing);
  previewButton->setVisible(playing);
  stopButton->setVisible(playing);
  // Set without notifying, so that showing the player's state does not act as a press of the
  // toggle.
  volumeToggle->SetIsOnWithoutNotify(Player()->IsMuted());
}

QML_TYPE(PostGraphicItemVideo)
#include "moc_post_graphic_item_video.cpp"
