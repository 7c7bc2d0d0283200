#pragma once

#include <QImage>

#include "engine/scene/component.h"
#include "engine/widgets/copy_node.h"
#include "engine/widgets/look.h"

/// A widget that shows one image, made only when its look or size changes. It needs no shader, so every renderer draws
/// it alike, and moving it costs nothing.
class RasterWidget : public Widget {
  Q_OBJECT

 public:
  RasterWidget() { setFlag(ItemHasContents); }
  ~RasterWidget() override;

 protected:
  /// The part `source` of `image`, in pixels, covers `area` of the item.
  struct Raster {
    QImage image;
    QRectF source;
    QRectF area;
    /// Where the image is stretched by its middle, which only a copying widget draws.
    std::optional<Stretch> stretch;
  };

  /// Runs on the render thread while the main thread waits. `density` is the pixels wanted for one unit.
  virtual Raster Render(double density) const = 0;
  /// A raster of what `paint` draws into `area`, in the item's units.
  static Raster Paint(const QRectF& area, double density, const std::function<void(QPainter&)>& paint);

  /// The pixels wanted for one unit.
  static double Density();

  /// Makes the software renderer copy the image to the screen whenever its pixels match those that it covers, which
  /// costs a fraction of the filtered scaling that it otherwise does in every frame, and scale it unfiltered while it
  /// is squeezed on one axis, as it turns. `Render` is then given the screen's own pixels per unit under that
  /// renderer, and the other renderers draw the image as before.
  void CopyPixels() { copies = true; }
  /// Whether the image is copied to the screen, which only `Render` may ask.
  bool Copies() const;

  void Restyle();
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) final;

  bool stale = true;
  bool copies = false;
};
