#include "map/kit/map_tile_downloader.h"

#include "engine/async/task.h"
#include "engine/scene/rect_transform.h"
#include "map/kit/map_camera.h"

void MapTileDownloader::SetProvider(const TileProvider& next) {
  if (!provider.HasSameTiles(next)) tiles.clear();
  provider = next;
  onChanged.Raise();
}

void MapTileDownloader::Want(const List<TileKey>& keys) {
  ++clock;
  for (auto& [key, tile] : tiles) tile.wanted = false;
  for (const TileKey key : keys) tiles[key].wanted = true;
  std::erase_if(tiles, [](const auto& entry) { return !entry.second.wanted && entry.second.status != Status::Loaded; });
  for (const TileKey key : keys) {
    Tile& tile = tiles[key];
    tile.lastUse = clock;
    if (tile.status == Status::None) OnStartDownloadTile(key, tile);
  }
}

QImage MapTileDownloader::Texture(TileKey key) {
  const auto found = tiles.find(key);
  if (found == tiles.end()) return {};
  found->second.lastUse = clock;
  return found->second.texture;
}

void MapTileDownloader::Trim(int spare) {
  List<std::pair<quint64, TileKey>> unwanted;
  for (const auto& [key, tile] : tiles) {
    if (!tile.wanted) unwanted.emplace_back(tile.lastUse, key);
  }
  if (unwanted.Count() <= spare) return;
  std::ranges::sort(unwanted);
  for (int i = 0; i < unwanted.Count() - spare; ++i) tiles.erase(unwanted[i].second);
}

int MapTileDownloader::CountLoading() const {
  return static_cast<int>(
      std::ranges::count(tiles, Status::Loading, [](const auto& entry) { return entry.second.status; }));
}

// The handlers end with the tile's claim, so they may hold the tile.
void MapTileDownloader::OnStartDownloadTile(TileKey key, Tile& tile) {
  tile.status = Status::Loading;
  const auto onLoaded = [this, &tile](const QImage& texture) {
    tile.texture = texture;
    tile.status = Status::Loaded;
    onChanged.Raise();
  };
  NativeImageLoader::Load(provider.UrlOf(key), DecodedSize(), tile.claim, onLoaded,
                          [this, &tile] { OnTileFailed(tile); });
}

void MapTileDownloader::OnTileFailed(Tile& tile) {
  tile.status = Status::Failed;
  if (!std::exchange(isRetryPending, true)) {
    DelayedCall(this, RETRY_SECONDS, [this] {
      isRetryPending = false;
      std::erase_if(tiles, [](const auto& entry) { return entry.second.status == Status::Failed; });
      onChanged.Raise();
    });
  }
  tile.claim.Release();
}

// A small window gets tiles of the pixels that it draws them on at their own zoom. Between zooms they are drawn at
// 0.7 to 1.4 times that, which neither renderer shrinks or stretches badly, and a tile takes no more memory than that.
QSize MapTileDownloader::DecodedSize() const {
  const int side = qCeil(MapCamera::TILE_UNITS * Screen::PixelsPerUnit());
  return QSize(side, side).boundedTo({provider.width, provider.height});
}
