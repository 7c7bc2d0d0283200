/*
 * Connects a page to the player that comes with its content. Presses and the volume toggle command
 * the player, and its state changes update the icon and the toggle. A poll stops and mutes it once
 * the page no longer fits the screen's width.
 */
#include "ui/viewer/preview_video.h"

#include "core/helpers/graphics_helper.h"

namespace {
constexpr double SCAN_INTERVAL = 0.3;
}  // namespace

void PreviewVideo::Setup(const PreviewContent& content) {
  mediaPlayer = content.player;
  if (!mediaPlayer) return;
  display->SetPlayer(mediaPlayer);
  mediaPlayer->onStateChanged.Subscribe(this, &PreviewVideo::ShowState);
  ShowState();
  Run(ScanVideoOntoScreen());
}

void PreviewVideo::OnPressedScreen() {
  // A press during playback goes back to the first frame, as it stops rather than pauses.
  if (mediaPlayer) mediaPlayer->IsPlaying() ? mediaPlayer->Stop() : mediaPlayer->Play();
}

void PreviewVideo::OnToggleVolume() {
  if (mediaPlayer) mediaPlayer->SetMuted(volumeToggle->IsOn());
}

Task PreviewVideo::ScanVideoOntoScreen() {
  co_await NextFrame();
  while (true) {
    co_await ScreenPoll(SCAN_INTERVAL);
    const QRectF page = GraphicsHelper::RectTransformToScreenSpace(Item());
    if (!mediaPlayer || !mediaPlayer->IsPlaying() || GraphicsHelper::FitsScreenWidth(page)) continue;
    mediaPlayer->Stop();
    mediaPlayer->SetMuted(true);
  }
}

void PreviewVideo::ShowState() {
  Objects::SetActive(pauseIcon, !mediaPlayer->IsPlaying());
  // Set without notifying, so that showing the state does not pass for a user's toggle.
  volumeToggle->SetIsOnWithoutNotify(mediaPlayer->IsMuted());
}

QML_TYPE(PreviewVideo)
#include "moc_preview_video.cpp"
