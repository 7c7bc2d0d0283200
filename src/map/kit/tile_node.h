#pragma once

#include <QSGNode>
#include <QSGTexture>
#include <map>

#include "map/kit/tile_cover.h"

class QQuickWindow;

/// Draws tile patches in the scene graph, uploading each picture once.
class TileNode : public QSGTransformNode {
 public:
  /// Every patch grows by `bleed` units on each side, so that rounding leaves no gap between neighbours.
  void Show(QQuickWindow* window, const List<TilePatch>& patches, double bleed);

 private:
  std::map<qint64, std::unique_ptr<QSGTexture>> textures;
};
