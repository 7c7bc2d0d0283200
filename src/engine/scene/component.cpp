/*
 * Completes a widget as an item first, then lets it enter the scene.
 */
#include "engine/scene/component.h"

void Widget::componentComplete() {
  QQuickItem::componentComplete();
  Attach();
}

#include "moc_component.cpp"
