#pragma once

#include <QQuickItem>

#include "engine/base/list.h"

/// What a user could see on the canvas right now.
namespace ScreenReader {

/// The middle of the item's unclipped area in screen units; none when it is hidden, off screen or under another popup.
std::optional<QPointF> VisiblePoint(QQuickItem* item);

/// The items in view, front first, whose text, accessible label, placeholder or object name is `name`. When there is
/// none, those whose text contains it.
List<QQuickItem*> Find(const QString& name);

/// Every text in view, for failure messages.
QStringList Texts();

}  // namespace ScreenReader
