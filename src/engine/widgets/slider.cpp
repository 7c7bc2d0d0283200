/*
 * Keeps a number within a range and lets a pointer move it. A press or a drag becomes a value
 * along the track; `SetValue` stores it through `SetValueWithoutNotify` and then runs the action
 * and the event, but only if the stored value differs from before.
 */
#include "engine/widgets/slider.h"

double Slider::Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::SetValue(double newValue) {
  const double before = value;
  SetValueWithoutNotify(newValue);
  if (value == before) return;
  RunAction(action, value);
  onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(double newValue) {
  if (std::isnan(newValue)) return;
  value = newValue;
  // A template may give the value before the range.
  if (isComponentComplete()) value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  Q_EMIT valueChanged();
}

void Slider::SetRange(double lowest, double highest) {
  const double kept = value;
  minValueWrite(lowest);
  maxValueWrite(highest);
  SetValueWithoutNotify(kept);
}

void Slider::componentComplete() {
  Control::componentComplete();
  Restyle();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  SetPressed(true);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const double track = width() - 2 * inset;
  // With a width of 220 and an inset of 10 the track is 200 long, so x = 60 lies at (60 - 10) /
  // 200 = 0.25. Positions beyond the ends are clamped later.
  if (track > 0) SetValue(std::lerp(minValue, maxValue, (Rect().ToLocal(event.position).x() - inset) / track));
}

void Slider::SetPressed(bool down) {
  if (down == pressed) return;
  pressedWrite(down);
  onPressChanged.Raise(down);
}

QML_TYPE(Slider)
#include "moc_slider.cpp"
