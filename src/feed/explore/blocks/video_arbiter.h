#pragma once

#include "engine/base/weak.h"

class PostGraphicItemVideo;

/// Lets one of a list's videos play at a time, and remembers by position which ones the user controls.
class VideoArbiter {
 public:
  void Bind(int cellIndex, PostGraphicItemVideo* video);
  void Unbind(int cellIndex) { videoControllers.remove(cellIndex); }
  /// One video has started or stopped.
  void OnVideoChanged(const QObject* sender, bool playing);

 private:
  QMap<int, Weak<PostGraphicItemVideo>> videoControllers;
  QMap<int, bool> videoControllerManualPlayStates;
  int currentPlayingVideoIndex = -1;
  bool arbitrating = false;
};
