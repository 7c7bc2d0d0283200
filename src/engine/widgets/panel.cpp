#include "engine/widgets/panel.h"

Panel::Panel() = default;

void Panel::SetGradient(const QColor& start, const QColor& end) {
  colorWrite(start);
  endColorWrite(end);
}

void Panel::componentComplete() {
  Widget::componentComplete();
  Restyle();
}

void Panel::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  if (now.size() != before.size()) FitView();
}

void Panel::itemChange(ItemChange change, const ItemChangeData& data) {
  Widget::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue && !view) Restyle();
}

// The renderer keeps a picture of a rounded rectangle even while it is hidden, so the view is made when first shown.
void Panel::Restyle() {
  if (!isComponentComplete() || (!view && !isVisible())) return;
  if (!view) view = MakeView(this, PANEL_VIEW);
  view->setProperty("color", color);
  view->setProperty("graded", endColor.isValid());
  view->setProperty("endColor", endColor);
  view->setProperty("horizontal", horizontal);
  view->setProperty("borderWidth", borderWidth);
  view->setProperty("borderColor", borderColor);
  FitView();
}

void Panel::FitView() {
  if (!view) return;
  view->setSize(size());
  view->setProperty("radius", round ? std::min(width(), height()) / 2 : radius);
}

QML_TYPE(Panel)
#include "moc_panel.cpp"
