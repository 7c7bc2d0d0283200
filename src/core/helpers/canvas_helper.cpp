/*
 * Sets the height through `RectTransform` and the margins by writing the grouped `anchors`
 * properties by name; a margin takes effect only while its edge is anchored, and a failed write
 * goes unreported.
 */
#include "core/helpers/canvas_helper.h"

#include <QQmlProperty>
#include <QQuickItem>

#include "engine/scene/rect_transform.h"

void CanvasHelper::SetRectTransformHeight(QQuickItem* item, int height) { RectTransform(item).SetHeight(height); }

void CanvasHelper::SetLeft(QQuickItem* item, double left) { QQmlProperty::write(item, "anchors.leftMargin", left); }

void CanvasHelper::SetRight(QQuickItem* item, double right) { QQmlProperty::write(item, "anchors.rightMargin", right); }

void CanvasHelper::SetTop(QQuickItem* item, double top) { QQmlProperty::write(item, "anchors.topMargin", top); }

void CanvasHelper::SetBottom(QQuickItem* item, double bottom) {
  QQmlProperty::write(item, "anchors.bottomMargin", bottom);
}
