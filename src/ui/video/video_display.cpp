/*
 * Moves a display from one player to another: new frames, the current frame and the watch guard
 * all follow.
 */
#include "ui/video/video_display.h"

void VideoDisplay::SetPlayer(VideoPlayer* next) {
  player = next;
  frames.Cancel();
  if (next) frames = next->onFrame.Subscribe(this, [this](const QImage& frame) { SetFrame(frame); });
  SetFrame(next ? next->Frame() : QImage());
  IsActive() ? OnEnabled() : OnDisabled();
}

QML_TYPE(VideoDisplay)
#include "moc_video_display.cpp"
