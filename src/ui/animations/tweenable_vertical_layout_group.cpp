#include "ui/animations/tweenable_vertical_layout_group.h"

void TweenableVerticalLayoutGroup::OnEnabled() {
  topPadding = Item()->property("topPadding").toDouble();
  bottomPadding = Item()->property("bottomPadding").toDouble();
}

void TweenableVerticalLayoutGroup::Apply(const char* side, double padding) const {
  Item()->setProperty(side, std::nearbyint(padding));
  Item()->ensurePolished();
}

QML_TYPE(TweenableVerticalLayoutGroup)
QML_TYPE(IPhoneXHeaderController)

#include "moc_tweenable_vertical_layout_group.cpp"
