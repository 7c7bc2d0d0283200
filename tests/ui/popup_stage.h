#pragma once

#include "core/screens/records/ui_screens.h"
#include "support/fake_platform.h"
#include "support/stage.h"
#include "ui/popups/popup_manager.h"

/// A scene of nothing but the two layers and the popup manager.
class PopupStage : public Stage {
 public:
  PopupStage() {
    platform.BindTo(engine.Services());
    Load(R"(Item {
      anchors.fill: parent
      Item { objectName: "FrontalPanel"; anchors.fill: parent }
      Item { objectName: "ModalPanel"; anchors.fill: parent }
      UISystem {}
    })");
    ui = Get<UISystem>();
    engine.Services().Bind<IUISystem>(ui);
  }
  ~PopupStage() override { engine.Clear(); }

  /// Opens a screen written in place, outside the stack; its root carries a `UIPopupBase`.
  UIPopupBase* Open(const QString& qml) {
    auto* popup = Objects::GetComponent<UIPopupBase>(LoadQml(qml, Objects::Find("FrontalPanel")));
    popup->Open({});
    Settle();
    return popup;
  }

  /// Opens a notice with this title on the stack.
  UIPopupBase* Push(const QString& title) {
    UIPopupBase* popup = ui->Open(ButtonNoticeArgs{.title = title});
    Settle();
    return popup;
  }

  static constexpr char NOTICE[] = "V3GenericNotice";

  FakePlatform platform;
  UISystem* ui;
};
