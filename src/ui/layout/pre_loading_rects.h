#pragma once

#include <QQmlComponent>

#include "engine/scene/component.h"

/// Lays a skeleton placeholder over each of a screen's items while it waits for their data. They start out shown.
class PreLoadingRects : public Component {
  Q_OBJECT
  FIELD(QQmlComponent*, loadingRectTemplate)
  LIST_FIELD(QQuickItem, hiddenRects)
  /// How much smaller than its item a placeholder is.
  OPTIONAL_FIELD(QSizeF, shrinkOffset, QSizeF(0, 0))

 public:
  /// Takes effect within the next frames, once the screen is laid out.
  void Show(bool value);

 protected:
  void OnCreated() override { Run(CreateLoadingRects()); }

 private:
  Task CreateLoadingRects();
  Task Refresh();
  void Cover(QQuickItem* placeholder, QQuickItem* covered) const;

  List<QQuickItem*> loadingRects;
  bool shown = true;
};
