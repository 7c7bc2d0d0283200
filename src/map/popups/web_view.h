#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Shows a web page as rich text, and opens its links in the browser. It stands on the `Text` item that draws it.
class WebView : public Component, public IPressHandler {
  Q_OBJECT
  FIELD(QQuickItem*, failureNotice)
  Q_PROPERTY(QString html MEMBER html NOTIFY htmlChanged)

 public:
  Task Load(QString url);

 Q_SIGNALS:
  void htmlChanged();

 protected:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  QString html;
};
