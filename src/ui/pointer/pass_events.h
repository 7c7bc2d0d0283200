#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Hands presses and drags on its item to the object right under it, or to the scroll view there.
class PassDragEvents : public Component, public IPressHandler, public IDragHandler {
  Q_OBJECT
  OPTIONAL_FIELD(bool, passToScrollConflictManager, false)

 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  QPointer<QQuickItem> newTarget;

 private:
  QQuickItem* FindTarget(QPointF position) const;

  /// A drag ends where it began, whatever lies under the pointer by then.
  QPointer<QQuickItem> dragTarget;
};

/// Makes its item transparent to the pointer: clicks, too, go to the object right under it.
class PassOnPointerEvent : public PassDragEvents {
  Q_OBJECT

 public:
  void OnPointerClick(const PointerEvent& event) override;
};

/// An overlay whose taps go to the part of `target` under the finger, or else to `target` itself.
class PassPointerClickToTarget : public Component, public IPressHandler {
  Q_OBJECT
  FIELD(QQuickItem*, target)
  /// An item that is searched although it lets the pointer through.
  OPTIONAL_FIELD(QQuickItem*, canvasGroup, nullptr)

 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  QPointer<QQuickItem> clickTarget;
};
