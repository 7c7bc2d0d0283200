#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Tells when a press on its item is held, without dragging, for longer than `clickTime` seconds.
class LongPressController : public Component, public IPressHandler {
  Q_OBJECT
  OPTIONAL_FIELD(double, clickTime, 2)
  /// A handler to call besides raising `onLongClick`.
  OPTIONAL_FIELD(QObject*, target, nullptr)
  OPTIONAL_FIELD(QString, action, {})

 public:
  Event<> onLongClick;

  void OnPointerDown(const PointerEvent& event) override { Restart(timerRoutine, CountPress(event.id)); }
  void OnPointerUp(const PointerEvent& event) override { timerRoutine.Stop(); }

 protected:
  void OnCreated() override;

 private:
  Task CountPress(int pointerId);

  Routine timerRoutine;
};
