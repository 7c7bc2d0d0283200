#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

/// One finger, or the mouse, in screen units with y up.
struct PointerEvent {
  /// Whether the pointer has moved more sideways than up or down since it was pressed.
  bool IsHorizontal() const { return qAbs(Travel().x()) > qAbs(Travel().y()); }
  QPointF Travel() const { return position - pressPosition; }

  int id = 0;
  /// The right mouse button, which only drags, and only handlers that ask for it.
  bool secondary = false;
  QPointF position;
  /// The movement in the last event.
  QPointF delta;
  /// Units per second over the last moments.
  QPointF velocity;
  QPointF pressPosition;
  bool dragging = false;
  /// 2 for the second tap of a double tap.
  int clickCount = 1;
  /// The topmost target under the press.
  QPointer<QQuickItem> pressed;
};

struct WheelEvent {
  QPointF position;
  /// In notches; positive y is away from the user.
  QPointF notches;
};

/// What makes a scene object a target for the pointer, hiding whatever lies under it. An event goes to the topmost
/// target or, when that has no handler of the kind, to its nearest ancestor that has. `enabled: false` mutes handlers.
class IPointerTarget {
 public:
  virtual ~IPointerTarget() = default;

  /// Text inputs leave the mouse to Qt, for the caret and the selection.
  virtual bool TakesNativeInput() const { return false; }
  /// Whether a press here leaves the keyboard focus where it is.
  virtual bool KeepsFocus() const { return false; }
};

class IPressHandler : public virtual IPointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent& event) {}
  /// At the release, or as soon as another object takes the drag (`event.dragging` is then set).
  virtual void OnPointerUp(const PointerEvent& event) {}
  /// A release over the pressed object, with no drag in between.
  virtual void OnPointerClick(const PointerEvent& event) {}
};

class IDragHandler : public virtual IPointerTarget {
 public:
  /// Asked once the pointer has travelled a little. Refusing hands the drag to the next handler further out, which is
  /// how nested scroll views share it by its dominant axis.
  virtual bool AcceptsDrag(const PointerEvent& event) const { return true; }
  virtual bool AcceptsSecondaryDrag() const { return false; }
  /// A press landed on this object or inside it; a gliding view stops here.
  virtual void OnPotentialDrag(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

class IWheelHandler : public virtual IPointerTarget {
 public:
  /// False hands the event to the next handler further out.
  virtual bool OnWheel(const WheelEvent& event) = 0;
};
