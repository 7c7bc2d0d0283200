#include "engine/widgets/copy_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <array>
#include <cmath>

namespace {

/// How far in pixels the image's size may be from the size that it covers for a copy.
constexpr double COPY_SLACK = 0.5;
/// The spans of a fill that Qt's raster painter hands to its threads, one to a row where edges are not antialiased.
constexpr int POOLED_SPANS = 96;
/// The rows of a band, which the painter fills on this thread.
constexpr int BAND_ROWS = 64;
/// The rows from which a picture is drawn whole, as a draw this large gains from the painter's threads.
constexpr int WHOLE_ROWS = 256;

}  // namespace

QPainter* SoftwarePainter(QQuickWindow* window) {
  return static_cast<QPainter*>(
      window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
}

void PaintClipped(QPainter& painter, const QRegion* clip, const std::function<void()>& draw) {
  const double ratio = painter.device()->devicePixelRatio();
  if (clip && clip->isEmpty()) return;
  if (!clip || clip->rectCount() == 1 || ratio != std::round(ratio)) {
    painter.setTransform({});
    if (clip) painter.setClipRegion(*clip);
    return draw();
  }
  for (const QRect& piece : *clip) {
    painter.setTransform({});
    painter.setClipRect(piece);
    draw();
  }
}

void CopyNode::render(const RenderState* state) {
  QPainter* painter = SoftwarePainter(window);
  if (!painter || inheritedOpacity() <= 0) return;
  painter->setOpacity(inheritedOpacity());
  PaintClipped(*painter, state->clipRegion(), [&] { Draw(*painter); });
}

std::optional<QRectF> UprightInPixels(const QPainter& painter, const QTransform& transform, const QRectF& area) {
  if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) return {};
  const double ratio = painter.device()->devicePixelRatio();
  const QRectF shown = transform.mapRect(area);
  return QRectF(shown.topLeft() * ratio, shown.size() * ratio);
}

// The painter scales the window's units to the device's pixels itself, and draws an image at its own pixel ratio: its
// transform undoes both.
void PaintCopy(QPainter& painter, QPointF pixels, const QImage& image, const QRectF& source) {
  const double imageRatio = image.devicePixelRatio();
  const double scale = imageRatio / painter.device()->devicePixelRatio();
  painter.setTransform(QTransform::fromScale(scale, scale));
  painter.drawImage(QPointF(std::round(pixels.x()), std::round(pixels.y())) / imageRatio, image, source);
}

void CopyNode::Draw(QPainter& painter) {
  if (stretch) return DrawStretched(painter);
  const QTransform transform = matrix()->toTransform();
  const auto shown = UprightInPixels(painter, transform, area);
  if (shown && std::abs(shown->width() - source.width()) < COPY_SLACK &&
      std::abs(shown->height() - source.height()) < COPY_SLACK) {
    return PaintCopy(painter, shown->topLeft(), image, source);
  }
  // Squeezed on one axis it is turning, for a few frames of motion in which filtering cannot be seen but costs
  // several times an unfiltered draw.
  const bool turning =
      transform.type() <= QTransform::TxScale && std::abs(transform.m11()) != std::abs(transform.m22());
  if (!turning) return PaintScaled(painter, transform, area, image, source);
  painter.setTransform(transform);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(area, image, source);
}

// In nine pieces, unfiltered: shown at its own size, each of the pieces at the corners is a copy, and stretching a row
// of pixels that are alike along it is exact.
void CopyNode::DrawStretched(QPainter& painter) {
  painter.setTransform(matrix()->toTransform());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const auto cuts = [](double from, double first, double last, double to) {
    return std::array{from, from + first, to - last, to};
  };
  const auto xs = cuts(area.left(), stretch->units.left(), stretch->units.right(), area.right());
  const auto ys = cuts(area.top(), stretch->units.top(), stretch->units.bottom(), area.bottom());
  const auto columns = cuts(source.left(), stretch->pixels.left(), stretch->pixels.right(), source.right());
  const auto rows = cuts(source.top(), stretch->pixels.top(), stretch->pixels.bottom(), source.bottom());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRectF piece(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
      if (piece.width() <= 0 || piece.height() <= 0) continue;
      painter.drawImage(piece, image,
                        QRectF(QPointF(columns[column], rows[row]), QPointF(columns[column + 1], rows[row + 1])));
    }
  }
}

void PaintScaled(QPainter& painter, const QTransform& transform, const QRectF& area, const QImage& image,
                 const QRectF& source) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const double ratio = painter.device()->devicePixelRatio();
  const QRectF shown = transform.mapRect(area);
  const QRect pixels = QRectF(shown.topLeft() * ratio, shown.size() * ratio).toAlignedRect();
  if (pixels.height() < POOLED_SPANS || pixels.height() >= WHOLE_ROWS) {
    painter.setTransform(transform);
    return painter.drawImage(area, image, source);
  }
  for (int top = pixels.top(); top <= pixels.bottom(); top += BAND_ROWS) {
    painter.save();
    painter.setTransform({});
    painter.setClipRect(QRectF(QPointF(pixels.left(), top) / ratio, QSizeF(pixels.width(), BAND_ROWS) / ratio),
                        Qt::IntersectClip);
    painter.setTransform(transform);
    painter.drawImage(area, image, source);
    painter.restore();
  }
}
