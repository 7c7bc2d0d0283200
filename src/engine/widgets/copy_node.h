#pragma once

#include <QImage>
#include <QMargins>
#include <QSGRenderNode>
#include <optional>

class QPainter;
class QQuickWindow;

/// The software renderer's painter, for a node that draws with it.
QPainter* SoftwarePainter(QQuickWindow* window);

/// Runs `draw` within `clip`, the part of a node that the software renderer repaints. A clip of several rectangles, as
/// that of a tile under several moving pins, makes the painter work row by row at many times the cost of one
/// rectangle, so `draw` then runs once in each of them, unless their edges might not meet at a fractional pixel ratio.
/// `draw` sets the transform, which the clip goes before since it is in the screen's pixels.
/// An empty clip has nothing to repaint.
void PaintClipped(QPainter& painter, const QRegion* clip, const std::function<void()>& draw);

/// Where `area`, in the units that `transform` maps to the window's, lies in the device's pixels, if it stays upright:
/// moved and scaled, neither turned nor mirrored.
std::optional<QRectF> UprightInPixels(const QPainter& painter, const QTransform& transform, const QRectF& area);

/// Copies `source` of `image` to `pixels`, rounded to whole device pixels, at one image pixel to a device pixel:
/// several times faster than drawing it scaled, even unfiltered.
void PaintCopy(QPainter& painter, QPointF pixels, const QImage& image, const QRectF& source);

/// Draws `source` of `image` over `area`, which `transform` maps to the device, filtered, as the renderer's image node
/// draws it: without antialiased edges, which would put the picture half a pixel off and make each row three spans.
/// Qt's raster painter hands a fill of 96 spans or more to its threads and waits for them, which for a picture as small
/// as a pin's costs more than the drawing; such a picture is drawn in bands of fewer rows.
void PaintScaled(QPainter& painter, const QTransform& transform, const QRectF& area, const QImage& image,
                 const QRectF& source);

/// A picture stretched by its middle: `pixels` of it at each side cover `units` at each side of where it is drawn, and
/// the row and the column of pixels between them, alike along their length, are stretched over the rest.
struct Stretch {
  QMargins pixels;
  QMarginsF units;
};

/// Draws an image with the software renderer's painter: a copy at whole pixels when it is shown at its own size, which
/// is what the renderer's image node cannot tell, unfiltered while it turns, and otherwise filtered.
class CopyNode : public QSGRenderNode {
 public:
  CopyNode(QQuickWindow* window, QImage image, const QRectF& source, const QRectF& area,
           std::optional<Stretch> stretch = {})
      : window(window), image(std::move(image)), source(source), area(area), stretch(stretch) {}

  void render(const RenderState* state) override;
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return area; }

 private:
  void Draw(QPainter& painter);
  void DrawStretched(QPainter& painter);

  QQuickWindow* window;
  QImage image;
  QRectF source;
  QRectF area;
  std::optional<Stretch> stretch;
};
