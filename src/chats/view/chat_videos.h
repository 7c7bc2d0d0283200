#pragma once

#include <QMap>

#include "engine/base/weak.h"

class PostGraphicItemVideo;

/// Lets one video of a chat play at a time, and remembers each one's state by its list item while cells are reused.
class ChatVideos {
 public:
  void Register(int item, PostGraphicItemVideo* view);
  void Forget(int item) { videoControllers.remove(item); }
  /// A view has begun to play, which stops the others, or has stopped, which frees them.
  void OnPlayingChanged(QObject* sender, bool playing);

 private:
  static constexpr int NONE = -1;

  QMap<int, Weak<PostGraphicItemVideo>> videoControllers;
  QMap<int, bool> videoControllerManualPlayStates;
  int currentPlayingVideoIndex = NONE;
  bool isTelling = false;
};
