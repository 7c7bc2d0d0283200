#include "engine/scene/cover.h"

#include <QJSValue>
#include <QMetaType>
#include <QQmlListReference>
#include <QQuickWindow>
#include <cmath>

namespace {

/// Less than this of the window's width left uncovered at a side counts as none, for sizes that do not add up exactly.
constexpr double TOLERANCE = 0.5;

/// Qt's rectangle, which panels draw with too, and what tells whether it is opaque; looked up once, as the search
/// reads them in every frame.
struct Rectangle {
  const QMetaObject* type = QMetaType::fromName("QQuickRectangle*").metaObject();
  QMetaProperty color = Property("color");
  QMetaProperty gradient = Property("gradient");
  QMetaProperty radius = Property("radius");

  QMetaProperty Property(const char* name) const {
    return type ? type->property(type->indexOfProperty(name)) : QMetaProperty();
  }
};

const Rectangle& Rectangles() {
  static const Rectangle rectangle;
  return rectangle;
}

bool IsOpaque(const QVariant& color) { return color.value<QColor>().alpha() == 255; }

/// A gradient, where it has one, takes the place of its colour.
bool PaintsOpaque(const QQuickItem* rectangle) {
  const QJSValue gradient = Rectangles().gradient.read(rectangle).value<QJSValue>();
  if (gradient.isNull() || gradient.isUndefined()) return IsOpaque(Rectangles().color.read(rectangle));
  const QQmlListReference stops(gradient.toQObject(), "stops");
  if (!stops.isValid() || stops.count() == 0) return false;
  for (qsizetype i = 0; i < stops.count(); ++i) {
    if (!IsOpaque(stops.at(i)->property("color"))) return false;
  }
  return true;
}

/// The part of a rectangle that it paints opaque, in its own coordinates: all but its rounded corners.
std::optional<QRectF> OpaquePart(const QQuickItem* item) {
  const Rectangle& rectangle = Rectangles();
  if (!rectangle.type || !item->metaObject()->inherits(rectangle.type) || !PaintsOpaque(item)) return {};
  const double radius = rectangle.radius.read(item).toDouble();
  return item->boundingRect().adjusted(0, radius, 0, -radius);
}

/// Unlike `QRectF::contains`, this holds for an area without a size too, such as an object scaled to nothing.
bool Holds(const QRectF& outer, const QRectF& inner) {
  return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top() &&
         inner.bottom() <= outer.bottom();
}

std::vector<const QQuickItem*> LineOf(const QQuickItem* item) {
  std::vector<const QQuickItem*> line;
  for (; item; item = item->parentItem()) line.push_back(item);
  std::reverse(line.begin(), line.end());
  return line;
}

/// Whether what `upper` ends in is painted after what `lower` ends in, and neither holds the other.
bool IsAbove(const std::vector<QPointer<const QQuickItem>>& upper, const std::vector<const QQuickItem*>& lower) {
  const std::size_t shared = std::mismatch(upper.begin(), upper.end(), lower.begin(), lower.end(),
                                           [](const auto& a, const QQuickItem* b) { return a == b; })
                                 .first -
                             upper.begin();
  if (shared == 0 || shared == upper.size() || shared == lower.size()) return false;
  const QQuickItem* above = upper[shared];
  const QQuickItem* below = lower[shared];
  if (above->z() != below->z()) return above->z() > below->z();
  const QList<QQuickItem*> siblings = upper[shared - 1]->childItems();
  return siblings.indexOf(above) > siblings.indexOf(below);
}

}  // namespace

bool Cover::Hides(const QQuickItem* item, const QRectF& area) {
  if (!item->window()) return false;
  if (!opaque) {
    opaque.emplace();
    window = QRectF({}, item->window()->size());
    std::vector<const QQuickItem*> line;
    Find(item->window()->contentItem(), window, 1, line);
  }
  std::optional<std::vector<const QQuickItem*>> line;
  return std::any_of(opaque->begin(), opaque->end(), [&](const Opaque& each) {
    if (!Holds(each.area, area)) return false;
    if (!line) line = LineOf(item);
    const bool alive = std::all_of(each.line.begin(), each.line.end(), [](const auto& one) { return one; });
    return alive && IsAbove(each.line, *line);
  });
}

// Only what spans the window's width can hide a screen, so narrower objects are not looked into, nor translucent or
// turned ones; missing a rectangle there costs frames, never a picture. The order of the search does not matter, as
// `IsAbove` tells the stacking. Its width at the scale of its ancestors rules out most objects, such as each of the
// map's pins, before the costlier mapping into the window.
void Cover::Find(const QQuickItem* item, const QRectF& clip, double scale, std::vector<const QQuickItem*>& line) {
  if (!item->isVisible() || item->opacity() < 1 || item->rotation() != 0) return;
  scale *= item->scale();
  const QRectF bounds = item->boundingRect();
  if (!bounds.isEmpty() && bounds.width() * std::abs(scale) < window.width() - 2 * TOLERANCE) return;
  line.push_back(item);
  QRectF inner = clip;
  if (!bounds.isEmpty()) {
    const QRectF area = item->mapRectToScene(bounds) & clip;
    if (area.left() > window.left() + TOLERANCE || area.right() < window.right() - TOLERANCE) return line.pop_back();
    if (item->clip()) inner = area;
    if (const auto part = OpaquePart(item)) {
      opaque->push_back({item->mapRectToScene(*part) & clip, {line.begin(), line.end()}});
    }
  }
  for (const QQuickItem* child : item->childItems()) Find(child, inner, scale, line);
  line.pop_back();
}
