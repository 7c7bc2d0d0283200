#pragma once

#include <QSGNode>
#include <QSGTexture>
#include <map>

#include "map/kit/tile_cover.h"

class QQuickWindow;

/// Draws tile patches in the scene graph, uploading each picture once.
class TileNode : public QSGTransformNode {
 public:
  /// Every patch grows by `bleed` units on each side, so that rounding leaves no gap between neighbours. A patch that
  /// comes out at the size of its source at `pixelsPerUnit`, the device pixels to a unit (0 for a turned map), is drawn
  /// unfiltered.
  void Show(QQuickWindow* window, const List<TilePatch>& patches, double bleed, double pixelsPerUnit);

 private:
  /// Under the software renderer, which draws them with its painter.
  void Paint(QQuickWindow* window, const List<TilePatch>& patches, double bleed, double pixelsPerUnit);

  std::map<qint64, std::unique_ptr<QSGTexture>> textures;
};
