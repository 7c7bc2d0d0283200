#include "engine/widgets/panel.h"

#include <QPainter>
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
  if (now.size() != before.size()) FitView();
}

void Panel::itemChange(ItemChange change, const ItemChangeData& data) {
  Widget::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue && !view) Restyle();
}

// The renderer keeps a picture of a rounded rectangle even while it is hidden, so the view is made when first shown.
void Panel::Restyle() {
  if (!isComponentComplete() || (!view && !isVisible())) return;
  if (!view) view = MakeView(this, PANEL_VIEW);
  view->setProperty("color", color);
  view->setProperty("graded", endColor.isValid());
  view->setProperty("endColor", endColor);
  view->setProperty("horizontal", horizontal);
  view->setProperty("borderWidth", borderWidth);
  view->setProperty("borderColor", borderColor);
  if (solid && !core) {
    core = new PanelCore(this);
    core->stackAfter(view);
  }
  if (core) core->SetColor(color);
  FitView();
}

void Panel::FitView() {
  if (!view) return;
  view->setSize(size());
  view->setProperty("radius", round ? std::min(width(), height()) / 2 : radius);
  FitCore();
}

void Panel::FitCore() {
  if (!core) return;
  const double corner = view->property("radius").toDouble();
  const double inset = corner * ARC_MIDDLE + std::max(borderWidth, EDGE_SLACK);
  core->setPosition({inset, inset});
  core->setSize(size().shrunkBy({inset, inset, inset, inset}));
  core->setVisible(solid && corner > 0 && color.alpha() == 255 && !endColor.isValid() && !core->size().isEmpty());
}

QML_TYPE(Panel)
#include "moc_panel.cpp"
