#pragma once

#include "engine/input/pointer.h"
#include "engine/widgets/control.h"

/// A value picked along a horizontal track. Its action runs at every change and may take the new value.
class Slider : public Control, public IPressHandler, public IDragHandler {
  Q_OBJECT
  Q_PROPERTY(double value READ Value WRITE SetValueWithoutNotify NOTIFY valueChanged)
  Q_PROPERTY(double fraction READ Fraction NOTIFY valueChanged)
  LOOK(double, minValue, 0)
  LOOK(double, maxValue, 1)
  LOOK(bool, wholeNumbers, false)
  /// How far the track's ends lie inside the item.
  LOOK(double, inset, 0)
  LOOK(bool, pressed, false)

 public:
  double Value() const { return value; }
  /// Where the value lies in the range, from 0 to 1.
  double Fraction() const;
  /// Keeps the value in range and raises `onValueChanged` if it changes.
  void SetValue(double newValue);
  void SetValueWithoutNotify(double newValue);
  void SetRange(double lowest, double highest);
  bool IsPressed() const { return pressed; }

  Event<double> onValueChanged;
  /// True when the user takes hold of the slider, false when they let go.
  Event<bool> onPressChanged;

 Q_SIGNALS:
  void valueChanged();

 protected:
  void componentComplete() override;
  void Restyle() override { SetValueWithoutNotify(value); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnDisabled() override { SetPressed(false); }

 private:
  void SetPressed(bool down);

  double value = 0;
};
