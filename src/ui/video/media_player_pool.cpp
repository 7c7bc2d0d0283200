/*
 * Lends out players by media path and takes them back inactive but not destroyed, ready for the
 * next request for that path. SetInUse stamps the time at both ends of a loan, and the sweep
 * measures idleness from that stamp. One path can have several players, because a player on loan
 * is not shared.
 */
#include "ui/video/media_player_pool.h"

#include "engine/engine.h"
#include "ui/video/video_player.h"

namespace {
constexpr char FRAME_TEMPLATE[] = "Scene_Map/VideoPlayerFrame";
}  // namespace

MediaPlayerPool& MediaPlayerPool::Current() {
  // The weak reference turns null if the pool is destroyed along with its canvas, and the next
  // call then builds a new pool.
  auto& pool = AppWide<Weak<MediaPlayerPool>>();
  if (!pool) {
    pool = AddComponent<MediaPlayerPool>(new QQuickItem(Engine::Current().Canvas()));
    pool->Run(pool->Sweep());
  }
  return *pool.Get();
}

VideoPlayer* MediaPlayerPool::GetMediaPlayer(const QString& mediaPath) {
  // One that failed is never handed out again, so the next showing tries afresh.
  const int idle = objectPool.FindIndex([&](const MediaPlayerPoolItem& item) {
    return !item.inUse && item.mediaPath == mediaPath && !item.player->HasFailed();
  });
  if (idle < 0) {
    objectPool.push_back({mediaPath, Objects::Instantiate<VideoPlayer>(Objects::LoadTemplate(FRAME_TEMPLATE), Item())});
    objectPool.back().player->Open(mediaPath);
  }
  // Taken only after the push_back above, which may move the list's items and leave an earlier
  // reference dangling.
  MediaPlayerPoolItem& item = idle < 0 ? objectPool.back() : objectPool[idle];
  SetInUse(item, true);
  return item.player;
}

void MediaPlayerPool::ReturnMediaPlayer(VideoPlayer* player) {
  player->SetActive(false);
  const int index = objectPool.FindIndex([&](const MediaPlayerPoolItem& item) { return item.player == player; });
  // A player that the pool does not hold is only switched off.
  if (index >= 0) SetInUse(objectPool[index], false);
}

void MediaPlayerPool::ClearPool() {
  objectPool.RemoveIf([](const MediaPlayerPoolItem& item) {
    // A player returned at second 100 expires once second 220 has passed. As sweeps are 30 seconds
    // apart, it may stay idle for about 150 seconds before it goes.
    const bool expired = !item.inUse && Time::Elapsed() - item.lastTimeUsage > OBJECT_LIFETIME;
    if (expired) Objects::Destroy(item.player->Item());
    return expired;
  });
}

Task MediaPlayerPool::Sweep() {
  while (true) {
    co_await Seconds(SWEEP_INTERVAL);
    ClearPool();
  }
}

void MediaPlayerPool::SetInUse(MediaPlayerPoolItem& item, bool inUse) {
  item.inUse = inUse;
  item.lastTimeUsage = Time::Elapsed();
  item.player->SetActive(inUse);
}

#include "moc_media_player_pool.cpp"
