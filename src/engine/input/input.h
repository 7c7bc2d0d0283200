#pragma once

#include <QObject>
#include <map>

#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/weak.h"
#include "engine/input/pointer.h"

class QMouseEvent;
class QTouchEvent;
class QWheelEvent;

/// Turns the window's mouse, touch and key events into pointer events for scene objects.
class Input : public QObject {
 public:
  /// Units that a pointer travels before its press becomes a drag.
  static constexpr double DRAG_THRESHOLD = 20;

  static Input& Current();

  /// The pointer targets under a screen point, nearest first.
  static List<QQuickItem*> Raycast(QPointF screenPoint);

  /// The pointers that are down, in the order of their ids.
  List<PointerEvent> Touches() const;
  /// Whether a finger or a button is down.
  bool IsInHand() const { return !pointers.empty(); }
  /// Where the mouse or the last finger was seen.
  QPointF Position() const { return lastPosition; }

  /// Every pointer, whatever it hits.
  Event<PointerEvent> onPointerDown;
  Event<PointerEvent> onPointerMove;
  Event<PointerEvent> onPointerUp;
  /// The back key; Escape on a desktop.
  Event<> onBack;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Pointer {
    PointerEvent event;
    QPointer<QQuickItem> pressObject;
    List<Weak<IDragHandler>> dragHandlers;
    QPointF samplePosition;
    double sampleTime = 0;
    double moveTime = 0;
    bool native = false;
  };

  bool FilterMouse(const QMouseEvent& event);
  bool FilterTouch(const QTouchEvent& event);
  void Wheel(const QWheelEvent& event);

  // Each tells whether the engine took the event.
  bool Press(int id, QPointF position, bool secondary);
  bool Move(int id, QPointF position);
  bool Release(int id, bool cancelled = false);
  void BeginDrag(Pointer& pointer);
  int CountClick(QPointF position);

  std::map<int, Pointer> pointers;
  QPointF lastPosition;
  QPointF lastPressPosition;
  double lastPressTime = -1;
  int clickCount = 0;
};
