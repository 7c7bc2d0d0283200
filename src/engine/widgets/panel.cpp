#include "engine/widgets/panel.h"

Panel::Panel() : view(MakeView(this, PANEL_VIEW)) {}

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

void Panel::Restyle() {
  if (!isComponentComplete()) return;
  view->setProperty("color", color);
  view->setProperty("graded", endColor.isValid());
  view->setProperty("endColor", endColor);
  view->setProperty("horizontal", horizontal);
  view->setProperty("borderWidth", borderWidth);
  view->setProperty("borderColor", borderColor);
  FitView();
}

void Panel::FitView() {
  view->setSize(size());
  view->setProperty("radius", round ? std::min(width(), height()) / 2 : radius);
}

QML_TYPE(Panel)
#include "moc_panel.cpp"
