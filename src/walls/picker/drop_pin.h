#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"

class WallPostCategoryToggle;

/// The bobbing pin of the drop screen, over a pulsing point. The map moves under it.
class DropPin : public Component {
  Q_OBJECT
  FIELD(QQuickItem*, pinTransform)
  FIELD(QQuickItem*, pinPointTransform)
  FIELD(Picture*, pinCategoryImage)
  FIELD(Panel*, pinGradient)

 public:
  /// The height of the point, as a share of the screen's.
  static constexpr double PIN_Y_NORMAL_POSITION = 0.7;

  static QPointF ScreenPoint() { return {Screen::Width() / 2, Screen::Height() * PIN_Y_NORMAL_POSITION}; }
  /// Takes on the icon and the colours of a chip.
  void Show(const WallPostCategoryToggle& chip);

 protected:
  void OnStarted() override;
};
