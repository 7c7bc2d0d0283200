#pragma once

#include "core/screens/ui_popup_base.h"
#include "core/session/user_auth.h"

/// The legend of the categories that colour the pins. Once closed it never opens on this device again.
class V3ToolTipIndicators : public UIPopupBase {
  Q_OBJECT
  FIELD(QQmlComponent*, categoryTogglePrefab)
  FIELD(QQuickItem*, categoryToggleContent)
  /// The card and what keeps touches off the map under it.
  FIELD(QQuickItem*, legend)

 public:
  /// Its name in the history of tooltips.
  static constexpr auto ToolTipID = "ToolTipIndicators";

  void Setup(const Args& args) override;
  void Close() override;

 protected:
  void Update() override;
  /// What it looks at changes by input, answers and the screens' own animations, which all bring frames.
  bool AsksForFrames() const override { return false; }

 private:
  Inject<IUserAuthSystem> userAuthSystem;
};
