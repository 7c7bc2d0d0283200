#pragma once

#include "engine/scene/component.h"

class VideoPlayer;

/// Keeps video players by what they play, so that a video that comes back into view need not be opened again.
class MediaPlayerPool : public Component {
  Q_OBJECT

 public:
  /// Seconds for which an unused player is kept, and between two sweeps.
  static constexpr double OBJECT_LIFETIME = 120;
  static constexpr double SWEEP_INTERVAL = 30;

  /// The app's pool, which is made and starts sweeping on first use.
  static MediaPlayerPool& Current();

  /// An idle player of this path or address, or else a new one that starts by itself.
  VideoPlayer* GetMediaPlayer(const QString& mediaPath);
  /// The caller stops it first, and leaves it alone afterwards.
  void ReturnMediaPlayer(VideoPlayer* player);
  /// Destroys the players that have been idle for too long.
  void ClearPool();

 private:
  struct MediaPlayerPoolItem {
    QString mediaPath;
    Weak<VideoPlayer> player;
    double lastTimeUsage = 0;
    bool inUse = false;
  };

  Task Sweep();
  static void SetInUse(MediaPlayerPoolItem& item, bool inUse);

  List<MediaPlayerPoolItem> objectPool;
};
