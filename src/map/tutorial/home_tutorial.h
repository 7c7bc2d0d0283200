#pragma once

#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"

/// One stop of the guided tour.
class TutorialBubbble : public QObject {
  Q_OBJECT

 public:
  /// Where the bubble stands: in the centre, or towards a corner.
  enum FocusPosition { CE, NE, NW, SE, SW };
  Q_ENUM(FocusPosition)

 private:
  FIELD(QString, title)
  FIELD(QString, text)
  OPTIONAL_FIELD(FocusPosition, focusPosition, CE)
  /// The screen to open, and the `objectName` of what to point out; either may be blank.
  OPTIONAL_FIELD(QString, openPopupName, {})
  OPTIONAL_FIELD(QString, focusObjectName, {})
  OPTIONAL_FIELD(QSizeF, focusSize, QSizeF(0, 0))

  friend class HomeTutorial;
};

/// A guided tour that points out one control after another.
class HomeTutorial : public UIPopupBase {
  Q_OBJECT
  FIELD(QQuickItem*, maskFocus)
  FIELD(QQuickItem*, bubbleTransform)
  FIELD(Label*, titleLabel)
  FIELD(Label*, textLabel)
  FIELD(double, bubbleXOffset)
  FIELD(double, bubbleYOffset)
  OPTIONAL_FIELD(double, fadeDuration, 0.3)
  LIST_FIELD(TutorialBubbble, tutorialBubble)

 public:
  void Setup(const Args&) override { ShowBubble(); }
  void Close() override;
  Q_INVOKABLE void OnPressNext();

  Event<> onHide;

 private:
  void ShowBubble();
  QPointF BubbleOffset(TutorialBubbble::FocusPosition position) const;
  Task Reveal(const TutorialBubbble* bubble);
  void CloseFocusedPopup();

  int currentBubble = 0;
  Weak<UIPopupBase> focusedPopup;
  Routine showing;
};
