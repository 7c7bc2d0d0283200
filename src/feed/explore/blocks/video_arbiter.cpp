/*
 * Coordinates the videos of a list by cell position. The manual play states outlive Unbind, so a
 * cell that scrolls back gets its former state.
 */
#include "feed/explore/blocks/video_arbiter.h"

#include "posts/attachments/post_graphic_item_video.h"

void VideoArbiter::Bind(int cellIndex, PostGraphicItemVideo* video) {
  videoControllers[cellIndex] = video;
  // The first video at a position only has its state recorded; later ones have it applied.
  if (!videoControllerManualPlayStates.contains(cellIndex)) {
    videoControllerManualPlayStates[cellIndex] = video->IsManualPlayControl();
    return;
  }
  if (currentPlayingVideoIndex == -1) currentPlayingVideoIndex = cellIndex;
  video->SetVideoState(cellIndex == currentPlayingVideoIndex, videoControllerManualPlayStates[cellIndex]);
}

void VideoArbiter::OnVideoChanged(const QObject* sender, bool playing) {
  // A video that is stopped here reports it, which must not set the others free again.
  if (std::exchange(arbitrating, true)) return;
  for (const int index : videoControllers.keys()) {
    PostGraphicItemVideo* video = videoControllers.value(index);
    if (video == sender) {
      currentPlayingVideoIndex = playing ? index : -1;
      videoControllerManualPlayStates[index] = video->IsManualPlayControl();
    } else if (video) {
      // If video 3 starts, the others get false; when it stops, the index returns to -1 and they
      // get true.
      video->SetVideoState(!playing, videoControllerManualPlayStates[index]);
    }
  }
  arbitrating = false;
}
