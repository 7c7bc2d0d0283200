#pragma once

#include "engine/scene/component.h"

/// The preset colours as swatches, of which one is chosen.
class CommunityColorPicker : public Component {
  Q_OBJECT
  FIELD(QQmlComponent*, colorToggleTemplate)
  FIELD(QQuickItem*, content)

 public:
  /// Switches on the swatch of `current`, if there is one; the choice is otherwise the first preset.
  void Show(const QString& current = {});
  /// Six upper-case hexadecimal digits.
  const QString& Color() const { return color; }

  Event<QColor> onChosen;

 private:
  QString color;
};
