#include "engine/widgets/panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <cmath>

#include "engine/widgets/copy_node.h"

namespace {

/// Of the radius, how far in from each edge a rounded corner's arc passes at its middle: a rectangle inset by as much
/// has its corners on the arcs.
const double ARC_MIDDLE = 1 - M_SQRT1_2;
/// Keeps the core off the corners' softened pixels.
constexpr double EDGE_SLACK = 1;
/// How far in units a round panel's sides may differ for it to be a circle.
constexpr double DISC_SLACK = 0.01;

bool IsSoftware() {
  static const bool software = QQuickWindow::sceneGraphBackend() == QLatin1String("software");
  return software;
}

/// A plain rectangle that the software renderer takes as opaque. Faded with an ancestor, it paints nothing: the rounded
/// rectangle beneath it is then all there is, rather than the same colour blended in twice.
class CoreNode : public QSGRenderNode {
 public:
  CoreNode(QQuickWindow* window, QRectF area, QColor color) : window(window), area(area), color(color) {}

  void render(const RenderState* state) override {
    QPainter* painter = SoftwarePainter(window);
    if (!painter || inheritedOpacity() < 1) return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    PaintClipped(*painter, state->clipRegion(), [&] {
      painter->setTransform(matrix()->toTransform());
      painter->fillRect(area, color);
    });
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
  QRectF rect() const override { return area; }

 private:
  QQuickWindow* window;
  QRectF area;
  QColor color;
};

/// A circle at `pixels` to a unit, with its border inside its edge as a rectangle's is, in an image of whole pixels
/// that `area` covers.
QImage PaintDisc(QSizeF size, double pixels, const QColor& color, double borderWidth, const QColor& borderColor,
                 QRectF& area) {
  QImage image(qCeil(size.width() * pixels), qCeil(size.height() * pixels), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  area = QRectF(QPointF(), QSizeF(image.size()) / pixels);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(pixels, pixels);
  const QRectF outer(QPointF(), size);
  const QRectF inner = outer.marginsRemoved(QMarginsF() + borderWidth);
  if (!inner.isEmpty()) {
    painter.setBrush(color);
    painter.drawEllipse(inner);
  }
  if (borderWidth > 0) {
    QPainterPath ring;
    ring.addEllipse(outer);
    if (!inner.isEmpty()) ring.addEllipse(inner);
    painter.fillPath(ring, borderColor);
  }
  return image;
}

}  // namespace

/// What holds the core; it draws only under the software renderer, the only one that needs it.
class PanelCore : public QQuickItem {
 public:
  explicit PanelCore(QQuickItem* panel) : QQuickItem(panel) { setFlag(ItemHasContents); }

  void SetColor(const QColor& value) {
    if (value == std::exchange(color, value)) return;
    update();
  }

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override {
    delete node;
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return nullptr;
    return new CoreNode(window(), boundingRect(), color);
  }
  void geometryChange(const QRectF& now, const QRectF& before) override {
    QQuickItem::geometryChange(now, before);
    update();
  }

 private:
  QColor color;
};

Panel::Panel() = default;

void Panel::SetGradient(const QColor& start, const QColor& end) {
  colorWrite(start);
  endColorWrite(end);
}

void Panel::componentComplete() {
  Widget::componentComplete();
  Restyle();
}

void Panel::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  if (now.size() == before.size()) return;
  if (IsDisc() != drawsDisc) return Restyle();
  FitView();
}

void Panel::itemChange(ItemChange change, const ItemChangeData& data) {
  Widget::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue && !view && !drawsDisc) Restyle();
  if (change == ItemSceneChange) WatchWindow(data.window);
  if (change == ItemDevicePixelRatioHasChanged) FitView();
}

// A circle's picture is at the screen's pixels, which change with the window's size.
void Panel::WatchWindow(QQuickWindow* shown) {
  if (!drawsDisc || !shown) return;
  connect(shown, &QWindow::widthChanged, this, &Panel::FitView, Qt::UniqueConnection);
  connect(shown, &QWindow::heightChanged, this, &Panel::FitView, Qt::UniqueConnection);
}

// Qt's software renderer draws a circle by scaling a picture of it at the item's own size, filtered, in every frame
// that repaints it. Under that renderer a circle in one colour is a picture at the screen's pixels instead, which is
// copied to the screen where it is shown at its own size.
bool Panel::IsDisc() const {
  return round && !endColor.isValid() && std::abs(width() - height()) < DISC_SLACK && IsSoftware();
}

// The renderer keeps a picture of a rounded rectangle even while it is hidden, so the view is made when first shown.
void Panel::Restyle() {
  if (!isComponentComplete() || (!view && !drawsDisc && !isVisible())) return;
  // A panel that has been a circle keeps its flag, so that its picture goes at the next update.
  drawsDisc = IsDisc();
  if (drawsDisc) setFlag(ItemHasContents);
  WatchWindow(window());
  update();
  if (!drawsDisc && !view) view = MakeView(this, PANEL_VIEW);
  if (view) {
    view->setVisible(!drawsDisc);
    view->setProperty("color", color);
    view->setProperty("graded", endColor.isValid());
    view->setProperty("endColor", endColor);
    view->setProperty("horizontal", horizontal);
    view->setProperty("borderWidth", borderWidth);
    view->setProperty("borderColor", borderColor);
  }
  if (solid && !core) {
    core = new PanelCore(this);
    if (view) core->stackAfter(view);
  }
  if (core) core->SetColor(color);
  FitView();
}

QSGNode* Panel::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  delete old;
  if (!drawsDisc || size().isEmpty()) return nullptr;
  QRectF area;
  const QImage image = PaintDisc(size(), Screen::PixelsPerUnit(), color, borderWidth, borderColor, area);
  return new CopyNode(window(), image, image.rect(), area);
}

double Panel::Corner() const { return round ? std::min(width(), height()) / 2 : radius; }

void Panel::FitView() {
  if (drawsDisc) update();
  if (view) {
    view->setSize(size());
    view->setProperty("radius", Corner());
  }
  FitCore();
}

void Panel::FitCore() {
  if (!core) return;
  const double corner = Corner();
  const double inset = corner * ARC_MIDDLE + std::max(borderWidth, EDGE_SLACK);
  core->setPosition({inset, inset});
  core->setSize(size().shrunkBy({inset, inset, inset, inset}));
  core->setVisible(solid && corner > 0 && color.alpha() == 255 && !endColor.isValid() && !core->size().isEmpty());
}

QML_TYPE(Panel)
#include "moc_panel.cpp"
