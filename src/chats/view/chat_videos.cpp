/*
 * Keeps track of a chat's videos by list item: views come and go with their cells, while the play
 * states stay.
 */
#include "chats/view/chat_videos.h"

#include "posts/attachments/post_graphic_item_video.h"

void ChatVideos::Register(int item, PostGraphicItemVideo* view) {
  videoControllers[item] = view;
  // Forget drops only the view, so a state found here means that the item was shown before.
  if (!videoControllerManualPlayStates.contains(item)) {
    videoControllerManualPlayStates[item] = view->IsManualPlayControl();
    return;
  }
  // With nothing playing, an item that comes back takes the turn.
  if (currentPlayingVideoIndex == NONE) currentPlayingVideoIndex = item;
  view->SetVideoState(item == currentPlayingVideoIndex, videoControllerManualPlayStates[item]);
}

void ChatVideos::OnPlayingChanged(QObject* sender, bool playing) {
  // A view that is stopped here reports that, and its report must not free the others again.
  if (std::exchange(isTelling, true)) return;
  // keys() returns a copy, so the map may change while the views are told.
  for (const int item : videoControllers.keys()) {
    PostGraphicItemVideo* view = videoControllers.value(item);
    if (!view) continue;
    if (view == sender) {
      currentPlayingVideoIndex = playing ? item : NONE;
      videoControllerManualPlayStates[item] = view->IsManualPlayControl();
    } else {
      view->SetVideoState(!playing, videoControllerManualPlayStates.value(item));
    }
  }
  isTelling = false;
}
