#include "engine/widgets/raster_widget.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>

namespace {

constexpr double LONGEST_SIDE = 4096;
/// How far in pixels the image's size may be from the size that it covers for a copy.
constexpr double COPY_SLACK = 0.5;

/// Draws an image with the software renderer's painter: a copy at whole pixels when it is shown at its own size, which
/// is what the renderer's image node cannot tell, unfiltered while it turns, and otherwise filtered.
class CopyNode : public QSGRenderNode {
 public:
  CopyNode(QQuickWindow* window, QImage image, const QRectF& source, const QRectF& area)
      : window(window), image(std::move(image)), source(source), area(area) {}

  void render(const RenderState* state) override {
    auto* painter =
        static_cast<QPainter*>(window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    if (!painter || inheritedOpacity() <= 0) return;
    // The clip is in the screen's pixels, so it goes before the transform.
    if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty()) painter->setClipRegion(*clip);
    painter->setOpacity(inheritedOpacity());
    const QTransform transform = matrix()->toTransform();
    // The painter works in the window's units, and scales them to its device's pixels itself.
    const double ratio = painter->device()->devicePixelRatio();
    const QRectF shown = transform.mapRect(area);
    const bool upright = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
    if (upright && std::abs(shown.width() * ratio - source.width()) < COPY_SLACK &&
        std::abs(shown.height() * ratio - source.height()) < COPY_SLACK) {
      if (image.devicePixelRatio() != ratio) image.setDevicePixelRatio(ratio);
      painter->setTransform({});
      painter->drawImage(QPointF(std::round(shown.x() * ratio), std::round(shown.y() * ratio)) / ratio, image, source);
      return;
    }
    painter->setTransform(transform);
    // Squeezed on one axis it is turning, for a few frames of motion in which filtering cannot be seen but costs
    // several times an unfiltered draw: the painter then splits the rows among threads and waits for them.
    const bool turning =
        transform.type() <= QTransform::TxScale && std::abs(transform.m11()) != std::abs(transform.m22());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !turning);
    painter->drawImage(area, image, source);
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return area; }

 private:
  QQuickWindow* window;
  QImage image;
  QRectF source;
  QRectF area;
};

}  // namespace

// In a small window items lie between pixels, where only an image of twice the resolution stays sharp.
double RasterWidget::Density() {
  const double pixels = Screen::PixelsPerUnit();
  return pixels < 0.75 ? 2 * pixels : pixels;
}

RasterWidget::Raster RasterWidget::Paint(const QRectF& area, double density,
                                         const std::function<void(QPainter&)>& paint) {
  const auto pixels = [density](double units) { return qCeil(std::clamp(units * density, 1.0, LONGEST_SIDE)); };
  QImage image(pixels(area.width()), pixels(area.height()), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  painter.scale(image.width() / area.width(), image.height() / area.height());
  painter.translate(-area.topLeft());
  paint(painter);
  painter.end();
  return {image, image.rect(), area};
}

RasterWidget::~RasterWidget() {
  if (window()) window()->disconnect(this);
}

void RasterWidget::Restyle() {
  stale = true;
  update();
}

void RasterWidget::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  if (now.size() != before.size()) Restyle();
}

void RasterWidget::itemChange(ItemChange change, const ItemChangeData& data) {
  Widget::itemChange(change, data);
  if (change == ItemVisibleHasChanged && stale) update();
  if (change == ItemDevicePixelRatioHasChanged) Restyle();
  if (change == ItemSceneChange && data.window) {
    connect(data.window, &QWindow::widthChanged, this, &RasterWidget::Restyle, Qt::UniqueConnection);
    connect(data.window, &QWindow::heightChanged, this, &RasterWidget::Restyle, Qt::UniqueConnection);
  }
}

QSGNode* RasterWidget::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  stale |= !old;
  if (!stale || !isVisible()) return old;
  stale = false;
  delete old;
  const bool copy = copies && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  const Raster raster = size().isEmpty() ? Raster() : Render(copy ? Screen::PixelsPerUnit() : Density());
  if (raster.image.isNull()) return nullptr;
  if (copy) return new CopyNode(window(), raster.image, raster.source, raster.area);

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(raster.image, QQuickWindow::TextureCanUseAtlas));
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(raster.source);
  node->setRect(raster.area);
  return node;
}

#include "moc_raster_widget.cpp"
