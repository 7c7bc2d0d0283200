#pragma once

#include <QPointF>
#include <QRectF>

class QQuickItem;

/// A view of an item in canvas units with y up; the only place that flips the axis. "Screen" is the canvas, with its
/// origin at the bottom left. Using a view of null throws.
class RectTransform {
 public:
  RectTransform(QQuickItem* item);

  /// The offset from where the template or a layout puts the item, so it never fights with anchors.
  QPointF AnchoredPosition() const;
  void SetAnchoredPosition(QPointF position) const;
  void SetAnchoredX(double x) const { SetAnchoredPosition({x, AnchoredPosition().y()}); }
  void SetAnchoredY(double y) const { SetAnchoredPosition({AnchoredPosition().x(), y}); }

  double Width() const;
  double Height() const;
  QSizeF Size() const { return {Width(), Height()}; }
  /// Also sets the implicit size, which layouts go by. The template must not bind or anchor that dimension.
  void SetWidth(double width) const;
  void SetHeight(double height) const;
  void SetSize(QSizeF size) const;

  /// Uniform, about the item's `transformOrigin`.
  double Scale() const;
  void SetScale(double scale) const;
  /// Degrees, counter-clockwise.
  double Rotation() const;
  void SetRotation(double degrees) const;

  /// The bounds on the screen; `y()` is the lower edge.
  QRectF ScreenRect() const;
  /// Where the item's `transformOrigin` (by default its centre) is on the screen.
  QPointF ScreenPosition() const;
  void SetScreenPosition(QPointF position) const;
  bool Contains(QPointF screenPoint) const;
  /// Between the screen and the item's own units, with the origin at its bottom left.
  QPointF ToLocal(QPointF screenPoint) const;
  QPointF ToScreen(QPointF localPoint) const;
  /// Between the screen and Qt's coordinates of the item (origin top left, y down), for code that draws.
  QPointF ToQt(QPointF screenPoint) const;
  QPointF FromQt(QPointF itemPoint) const;

  /// Moves the item, and its ownership, to the end of `parent`.
  void SetParent(QQuickItem* parent) const;
  /// Sibling order is both drawing order and layout order.
  int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void SetAsFirstSibling() const { SetSiblingIndex(0); }
  void SetAsLastSibling() const { SetSiblingIndex(INT_MAX); }

  /// Lays the item out now, inner items first, so that it can be measured.
  void RebuildLayout() const;

 private:
  QQuickItem* item;
};

/// The canvas: 1080 x 2436 units in portrait, wider in a wider window.
namespace Screen {
constexpr double REFERENCE_WIDTH = 1080;
constexpr double REFERENCE_HEIGHT = 2436;

double Width();
double Height();
inline QRectF Bounds() { return {0, 0, Width(), Height()}; }
/// Device pixels to one canvas unit.
double PixelsPerUnit();
}  // namespace Screen
