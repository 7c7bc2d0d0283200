/*
 * Keeps exact paddings for a tween while the column receives rounded ones, and works out a
 * header's inset for a notch.
 */
#include "ui/animations/tweenable_vertical_layout_group.h"

#include "platform/display.h"

void TweenableVerticalLayoutGroup::OnEnabled() {
  // Takes up the column's own values again at each enabling.
  topPadding = Item()->property("topPadding").toDouble();
  bottomPadding = Item()->property("bottomPadding").toDouble();
}

void TweenableVerticalLayoutGroup::Apply(const char* side, double padding) const {
  Item()->setProperty(side, std::nearbyint(padding));
  // Lays the column out now, not at the next frame.
  Item()->ensurePolished();
}

double IPhoneXHeaderController::Inset() const {
  // A template shown without a screen behind it has no notch.
  const IDisplay* display = Inject<IDisplay>().Get();
  return display && display->HasNotch() ? topOffset : 0;
}

QML_TYPE(TweenableVerticalLayoutGroup)
QML_TYPE(IPhoneXHeaderController)

#include "moc_tweenable_vertical_layout_group.cpp"
