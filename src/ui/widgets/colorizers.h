#pragma once

#include <QColor>
#include "engine/scene/component.h"
#include "engine/widgets/button.h"

/// The colour of any graphic: a label, picture, panel, arc or button.
namespace Tint {
QColor Of(const QQuickItem* graphic);
void Set(QQuickItem* graphic, const QColor& color);
void Set(const List<QQuickItem*>& graphics, const QColor& color);
}  // namespace Tint

/// Colours the labels and pictures inside a button while it is pressed.
class UIBtnCaptionColorer : public Component {
  Q_OBJECT
  /// By default the first button on or inside this object.
  OPTIONAL_FIELD(Button*, targetBtn, nullptr)
  FIELD(QColor, pressed)
  FIELD(QColor, notPressed)

 protected:
  void OnStarted() override;

 private:
  void Paint(bool isPressed);
};

/// Tints a group of graphics and restores them. The first `Revert` records the colours to go back to.
class ColorizeGraphicElements : public QObject {
  Q_OBJECT
  LIST_FIELD(QQuickItem, elements)
  FIELD(QColor, color)

 public:
  void Colorize() { Tint::Set(elements, color); }
  void Revert();

 private:
  List<QColor> defaultColors;
};
