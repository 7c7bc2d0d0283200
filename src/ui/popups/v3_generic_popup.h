#pragma once

#include <QQmlComponent>
#include "core/screens/notices.h"
#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"

/// A notice whose opener adds the buttons.
class V3GenericPopup : public UIPopupBase, public IButtonNotice {
  Q_OBJECT
  FIELD(Label*, titleText)
  FIELD(Label*, descriptionText)
  FIELD(QQuickItem*, buttonContent)
  /// Each holds a `GenericButtonWithImageTexts`, whose first label takes the title.
  FIELD(QQmlComponent*, blueButtonTemplate)
  FIELD(QQmlComponent*, redButtonTemplate)
  FIELD(QQmlComponent*, borderButtonTemplate)
  FIELD(QQmlComponent*, textButtonTemplate)

 public:
  void Setup(const Args& args) override;
  void AddButton(ButtonType type, const QString& title, std::function<void()> onPress = nullptr) override;

 private:
  QQmlComponent* TemplateFor(ButtonType type) const;
};
