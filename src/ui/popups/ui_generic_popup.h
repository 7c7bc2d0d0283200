#pragma once

#include "core/screens/notices.h"
#include "core/screens/records/ui_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

/// A notice whose type picks its icon and buttons.
class UIGenericPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(Picture*, icon)
  FIELD(Label*, titleText)
  FIELD(Label*, descriptionText)
  FIELD(Button*, buttonOne)
  FIELD(Button*, buttonTwo)
  FIELD(QQuickItem*, iconObj)
  /// For the default type, success, deleting a comment, an error, leaving a chat and the location notice.
  FIELD(QStringList, iconList)

 public:
  static constexpr auto BUTTON_ONE = GenericPopupEvent::BUTTON_ONE;
  static constexpr auto BUTTON_TWO = GenericPopupEvent::BUTTON_TWO;

  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressButtonOne() { Answer(BUTTON_ONE); }
  Q_INVOKABLE void OnPressButtonTwo() { Answer(BUTTON_TWO); }

 private:
  void ApplyType(const Sprite& sprite);
  void ShowOnly(Button* button, const Sprite& sprite);
  void ShowBoth(const QString& one, const QString& two, const Sprite& sprite);
  void Answer(const QString& button);

  GenericPopupEvent popupEvent;
};
