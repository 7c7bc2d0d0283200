#pragma once

#include "engine/scene/component.h"

/// The root of the kit's `Sheet`, `Page` and `Dialog`: hands its panel and fade to the popup that it carries.
class PopupFrame : public Widget {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* panel MEMBER panel NOTIFY changed)
  Q_PROPERTY(QQuickItem* fade MEMBER fade NOTIFY changed)
  Q_PROPERTY(bool fullscreen MEMBER fullscreen NOTIFY changed)
  Q_PROPERTY(bool fitContent MEMBER fitContent NOTIFY changed)
  Q_PROPERTY(bool undraggable MEMBER undraggable NOTIFY changed)
  Q_PROPERTY(int panelHeight MEMBER panelHeight NOTIFY changed)

 public:
  /// The fields of `UIPopupBase` that a frame fills in; a height of 0 leaves the popup's own.
  struct Parts {
    QQuickItem* panel;
    QQuickItem* fade;
    bool fullscreen;
    bool fitContent;
    bool undraggable;
    int panelHeight;
  };

  Parts Provided() const { return {panel, fade, fullscreen, fitContent, undraggable, panelHeight}; }
  /// For the frame's own back or close button: does what the back key does.
  Q_INVOKABLE void GoBack();

 signals:
  void changed();

 private:
  QQuickItem* panel = nullptr;
  QQuickItem* fade = nullptr;
  bool fullscreen = false;
  bool fitContent = false;
  bool undraggable = false;
  int panelHeight = 0;
};
