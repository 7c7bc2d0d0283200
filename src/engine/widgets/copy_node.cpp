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
  if (!clip || clip->isEmpty() || clip->rectCount() == 1 || ratio != std::round(ratio)) {
    painter.setTransform({});
    if (clip && !clip->isEmpty()) painter.setClipRegion(*clip);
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

void CopyNode::Draw(QPainter& painter) {
  const QTransform transform = matrix()->toTransform();
  // The painter works in the window's units, and scales them to its device's pixels itself.
  const double ratio = painter.device()->devicePixelRatio();
  const QRectF shown = transform.mapRect(area);
  const bool upright = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
  if (upright && std::abs(shown.width() * ratio - source.width()) < COPY_SLACK &&
      std::abs(shown.height() * ratio - source.height()) < COPY_SLACK) {
    if (image.devicePixelRatio() != ratio) image.setDevicePixelRatio(ratio);
    painter.setTransform({});
    painter.drawImage(QPointF(std::round(shown.x() * ratio), std::round(shown.y() * ratio)) / ratio, image, source);
    return;
  }
  painter.setTransform(transform);
  // Squeezed on one axis it is turning, for a few frames of motion in which filtering cannot be seen but costs
  // several times an unfiltered draw: the painter then splits the rows among threads and waits for them.
  const bool turning =
      transform.type() <= QTransform::TxScale && std::abs(transform.m11()) != std::abs(transform.m22());
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !turning);
  painter.drawImage(area, image, source);
}
