/*
 * Places, sizes, turns and restacks items in canvas units with y up, and converts points to and
 * from Qt's coordinates with y down. A position is kept as an offset in a transform of its own,
 * apart from the item's x and y, which stay with templates and layouts. Conversions go through the
 * canvas item and mirror y about a height: the canvas's for screen points, the item's own for
 * local ones.
 */
#include "engine/scene/rect_transform.h"

#include <QHash>
#include <QMatrix4x4>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace {

/// Shifts an item without touching its x and y. Lists and scroll views read it in every frame, so each item's offset
/// is found in a table rather than by a property's name; as the item's child it leaves the table with the item.
class Offset : public QQuickTransform {
 public:
  explicit Offset(QQuickItem* item) : QQuickTransform(item), item(item) {
    appendToItem(item);
    Table().insert(item, this);
  }
  // Qt deletes an item's children when only its QObject part is left, so the pointer serves as a
  // key here and is not followed.
  ~Offset() override { Table().remove(item); }

  static Offset* Of(const QQuickItem* item) { return Table().value(item); }

  QPointF Value() const { return value; }
  void Set(QPointF next) {
    if (next != std::exchange(value, next)) update();
  }
  void applyTo(QMatrix4x4* matrix) const override { matrix->translate(value.x(), -value.y()); }

 private:
  // Never destroyed, since an item may outlive the program's statics.
  static QHash<const QQuickItem*, Offset*>& Table() {
    static auto* offsets = new QHash<const QQuickItem*, Offset*>;
    return *offsets;
  }

  const QQuickItem* item;
  QPointF value;
};

QQuickItem* Canvas() { return Engine::Current().Canvas(); }

// Its own inverse: with a height of 2436, y 100 becomes 2336, and 2336 becomes 100 again.
QPointF Flip(QPointF point, double height) { return {point.x(), height - point.y()}; }

void Polish(QQuickItem* item, bool innerFirst) {
  if (!innerFirst) item->ensurePolished();
  for (QQuickItem* child : item->childItems()) Polish(child, innerFirst);
  if (innerFirst) item->ensurePolished();
}

}  // namespace

RectTransform::RectTransform(QQuickItem* item) : item(item) {
  if (!item) Fail("RectTransform of no item");
}

QPointF RectTransform::AnchoredPosition() const {
  const Offset* offset = Offset::Of(item);
  return offset ? offset->Value() : QPointF();
}

void RectTransform::SetAnchoredPosition(QPointF position) const {
  Offset* offset = Offset::Of(item);
  (offset ? offset : new Offset(item))->Set(position);
}

double RectTransform::Width() const { return item->width(); }

double RectTransform::Height() const { return item->height(); }

void RectTransform::SetWidth(double width) const {
  // An implicit width alone has no effect on an item whose width was set before, so both are set.
  item->setImplicitWidth(width);
  item->setWidth(width);
}

void RectTransform::SetHeight(double height) const {
  item->setImplicitHeight(height);
  item->setHeight(height);
}

void RectTransform::SetSize(QSizeF size) const {
  SetWidth(size.width());
  SetHeight(size.height());
}

double RectTransform::Scale() const { return item->scale(); }

void RectTransform::SetScale(double scale) const { item->setScale(scale); }

double RectTransform::Rotation() const { return -item->rotation(); }

void RectTransform::SetRotation(double degrees) const { item->setRotation(-degrees); }

QRectF RectTransform::ScreenRect() const {
  const QRectF rect = item->mapRectToItem(Canvas(), {{}, Size()});
  // Qt's bottom edge has the larger y and becomes the lower edge after the flip: on a canvas 2436
  // high, an item from 100 to 150 gets y 2286 and height 50.
  return {Flip(rect.bottomLeft(), Screen::Height()), rect.size()};
}

QPointF RectTransform::ScreenPosition() const { return FromQt(item->transformOriginPoint()); }

void RectTransform::SetScreenPosition(QPointF position) const {
  const RectTransform parent(item->parentItem());
  // The offset applies outside the item's own scale and rotation, in the parent's units, so both
  // points are compared there. In a parent at half scale, a move of 100 on the screen adds 200 to
  // the offset.
  SetAnchoredPosition(AnchoredPosition() + parent.ToLocal(position) - parent.ToLocal(ScreenPosition()));
}

bool RectTransform::Contains(QPointF screenPoint) const { return item->contains(ToQt(screenPoint)); }

QPointF RectTransform::ToLocal(QPointF screenPoint) const { return Flip(ToQt(screenPoint), Height()); }

QPointF RectTransform::ToScreen(QPointF localPoint) const { return FromQt(Flip(localPoint, Height())); }

QPointF RectTransform::ToQt(QPointF screenPoint) const {
  return item->mapFromItem(Canvas(), Flip(screenPoint, Screen::Height()));
}

QPointF RectTransform::FromQt(QPointF itemPoint) const {
  return Flip(item->mapToItem(Canvas(), itemPoint), Screen::Height());
}

void RectTransform::SetParent(QQuickItem* parent) const {
  // The QObject parent decides who deletes the item, and the parent item where it is drawn;
  // neither follows from the other.
  item->setParent(parent);
  item->setParentItem(parent);
}

int RectTransform::SiblingIndex() const {
  return item->parentItem() ? item->parentItem()->childItems().indexOf(item) : 0;
}

void RectTransform::SetSiblingIndex(int index) const {
  if (!item->parentItem()) return;
  auto others = item->parentItem()->childItems();
  // The index counts places among the other siblings: moving A in A B C D to 2 puts it before D,
  // giving B C A D. A negative index goes to the front.
  others.removeOne(item);
  if (others.empty()) return;
  if (index < others.size()) {
    item->stackBefore(others[std::max(index, 0)]);
  } else {
    item->stackAfter(others.last());
  }
}

void RectTransform::RebuildLayout() const {
  // Widths travel inwards and decide how texts wrap; the heights that result travel outwards.
  Polish(item, false);
  Polish(item, true);
}

double Screen::Width() { return Canvas()->width(); }

double Screen::Height() { return Canvas()->height(); }

double Screen::PixelsPerUnit() { return Canvas()->scale() * Engine::Current().Window().effectiveDevicePixelRatio(); }
