#pragma once

class QQuickItem;

/// Sets the height of an item, or the distance of one of its edges from that edge's anchor.
namespace CanvasHelper {

void SetRectTransformHeight(QQuickItem* item, int height);
void SetLeft(QQuickItem* item, double left);
void SetRight(QQuickItem* item, double right);
void SetTop(QQuickItem* item, double top);
void SetBottom(QQuickItem* item, double bottom);

}  // namespace CanvasHelper
