#include "engine/widgets/copy_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace {

/// How far in pixels the image's size may be from the size that it covers for a copy.
constexpr double COPY_SLACK = 0.5;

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
  const QTransform transform = matrix()->toTransform();
  const auto shown = UprightInPixels(painter, transform, area);
  if (shown && std::abs(shown->width() - source.width()) < COPY_SLACK &&
      std::abs(shown->height() - source.height()) < COPY_SLACK) {
    return PaintCopy(painter, shown->topLeft(), image, source);
  }
  painter.setTransform(transform);
  // Squeezed on one axis it is turning, for a few frames of motion in which filtering cannot be seen but costs
  // several times an unfiltered draw: the painter then splits the rows among threads and waits for them.
  const bool turning =
      transform.type() <= QTransform::TxScale && std::abs(transform.m11()) != std::abs(transform.m22());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !turning);
  painter.drawImage(area, image, source);
}
