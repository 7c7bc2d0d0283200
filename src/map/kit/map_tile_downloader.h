#pragma once

#include <QObject>
#include <map>

#include "core/images/native_image_loader.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "map/kit/tile_provider.h"

/// The tiles that a camera needs and a bounded number that it needed lately, loaded through the app's image loader.
class MapTileDownloader : public QObject {
 public:
  static constexpr int SPARE_TILES = 64;
  static constexpr double RETRY_SECONDS = 10;

  /// Drops every tile if the new provider has others.
  void SetProvider(const TileProvider& next);
  const TileProvider& Provider() const { return provider; }

  /// Loads these tiles, in this order, and stops loading all others.
  void Want(const List<TileKey>& keys);
  /// Null for a tile that is not loaded. Asking keeps a tile from being the next to go.
  QImage Texture(TileKey key);
  /// Forgets the tiles that are not wanted, down to `spare` of them.
  void Trim(int spare = SPARE_TILES);

  int Count() const { return static_cast<int>(tiles.size()); }
  int CountLoading() const;

  /// A tile has arrived, or one that failed may be wanted again.
  Event<> onChanged;

 private:
  enum class Status { None, Loading, Loaded, Failed };
  struct Tile {
    Status status = Status::None;
    ImageClaim claim;
    QImage texture;
    quint64 lastUse = 0;
    bool wanted = false;
  };

  void OnStartDownloadTile(TileKey key, Tile& tile);
  void OnTileFailed(Tile& tile);
  QSize DecodedSize() const;

  TileProvider provider;
  std::map<TileKey, Tile> tiles;
  quint64 clock = 0;
  bool isRetryPending = false;
};
