/*
 * Wraps the image that a subclass renders in a scene graph node and keeps that node until the look
 * goes stale. `Restyle` sets the flag and asks for an update; changes of the item's size, the
 * pixel ratio and the window's size lead to it. `updatePaintNode` then clears the flag, calls
 * `Render` and builds a new node.
 */
#include "engine/widgets/raster_widget.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

constexpr double LONGEST_SIDE = 4096;

}  // namespace

// In a small window items lie between pixels, where only an image of twice the resolution stays sharp.
double RasterWidget::Density() {
  const double pixels = Screen::PixelsPerUnit();
  return pixels < 0.75 ? 2 * pixels : pixels;
}

RasterWidget::Raster RasterWidget::Paint(const QRectF& area, double density,
                                         const std::function<void(QPainter&)>& paint) {
  // At least one pixel keeps the image from being null, and the upper limit bounds its memory:
  // 5000 units at density 1 get 4096 pixels.
  const auto pixels = [density](double units) { return qCeil(std::clamp(units * density, 1.0, LONGEST_SIDE)); };
  QImage image(pixels(area.width()), pixels(area.height()), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  // Taken from the real image size, not from `density`, so that the area still fills the image
  // after rounding and clamping: 10.5 units in 11 pixels are scaled by 11 / 10.5.
  painter.scale(image.width() / area.width(), image.height() / area.height());
  painter.translate(-area.topLeft());
  paint(painter);
  // The painter must let go first, since copying an image that is being painted on makes a deep
  // copy.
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
  // A hidden item keeps its old node and stays stale, so it has to ask again once it is seen.
  if (change == ItemVisibleHasChanged && stale) update();
  if (change == ItemDevicePixelRatioHasChanged) Restyle();
  if (change == ItemSceneChange && data.window) {
    connect(data.window, &QWindow::widthChanged, this, &RasterWidget::Restyle, Qt::UniqueConnection);
    connect(data.window, &QWindow::heightChanged, this, &RasterWidget::Restyle, Qt::UniqueConnection);
  }
}

bool RasterWidget::Copies() const {
  return copies && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QSGNode* RasterWidget::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Without a node there is nothing to keep, whatever the flag says.
  stale |= !old;
  if (!stale || !isVisible()) return old;
  stale = false;
  delete old;
  const bool copy = Copies();
  const Raster raster = size().isEmpty() ? Raster() : Render(copy ? Screen::PixelsPerUnit() : Density());
  if (raster.image.isNull()) return nullptr;
  if (copy) return new CopyNode(window(), raster.image, raster.source, raster.area, raster.stretch);

  QSGImageNode* node = window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(raster.image, QQuickWindow::TextureCanUseAtlas));
  // Deleting the node then frees its texture too.
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setSourceRect(raster.source);
  node->setRect(raster.area);
  return node;
}

#include "moc_raster_widget.cpp"
