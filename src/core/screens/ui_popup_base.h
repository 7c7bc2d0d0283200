#pragma once

#include "core/screens/ui_system.h"
#include "engine/scene/component.h"

class PopupDragPanelController;

/// The base of every screen and toast: a panel that slides up over a fade, and can be minimized and dragged shut.
///
/// Inside a `Sheet`, `Page` or `Dialog` a template sets none of these fields; see docs/kit.md.
class UIPopupBase : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(QQuickItem*, fadeImage, nullptr)
  /// The panel that slides, resting on the bottom edge. A popup without one shows and hides without motion.
  OPTIONAL_FIELD(QQuickItem*, backRect, nullptr)
  OPTIONAL_FIELD(bool, fullscreen, false)
  /// The template sizes the panel itself.
  OPTIONAL_FIELD(bool, fitContent, false)
  OPTIONAL_FIELD(bool, undraggable, false)
  /// In 1920ths of the canvas height, until `Show` turns it into units.
  OPTIONAL_FIELD(int, panelHeight, 1800)
  OPTIONAL_FIELD(bool, stretchHorizontalInLandscape, false)
  OPTIONAL_FIELD(int, minimizedHeight, 1800)
  /// Shown only while the popup is minimized.
  OPTIONAL_FIELD(QQuickItem*, maximizer, nullptr)
  LIST_FIELD(QQuickItem, hideObjectsOnMinimize)
  /// Off for a popup that leaves the back key to what lies under it.
  OPTIONAL_FIELD(bool, takesBackKey, true)

 public:
  using Callback = std::function<void()>;

  /// Milliseconds.
  static constexpr int OpenAnimationTime = 450;
  static constexpr int CloseAnimationTime = 300;
  static constexpr double OPEN_SECONDS = OpenAnimationTime / 1000.0;
  static constexpr double CLOSE_SECONDS = CloseAnimationTime / 1000.0;

  /// For the popup manager: takes over what the template's frame provides, then runs `Setup` and `Show`.
  void Open(const Args& args);
  /// Receives the arguments, before the popup shows and before it enters the stack.
  virtual void Setup(const Args& args) {}

  /// Slides the popup out and destroys it. Does nothing while it is inactive or already closing.
  Q_INVOKABLE virtual void Close();
  Q_INVOKABLE virtual void CloseToTop();
  /// The back key, and the frame's back or close button.
  Q_INVOKABLE virtual void OnBack() { Close(); }
  virtual void Minimize(double heightFactor, bool instant);
  Q_INVOKABLE virtual void Maximize();

  /// The callbacks may be empty.
  virtual void ShowAnimation(Callback onFinish, Callback onUpdate);
  virtual void HideAnimation(Callback onFinish);
  virtual void HideAnimationToTop(Callback onFinish);

  /// The path by which the popup was opened.
  QString Id() const { return Item()->objectName(); }
  /// From the start of a hide animation until the next show animation.
  bool IsHidden() const { return isHidden; }
  /// From `Close` on; unlike `meClosingNow` this is never set by a mere hide.
  bool IsClosing() const { return isClosing; }
  bool IsMaximized() const { return isMaximized; }
  QQuickItem* GetFadeObject() const { return fadeImage; }

  /// Raised when closing starts.
  Event<> OnClosePopup;

 protected:
  virtual void OnShowingOver() {}
  virtual void OnBeginMinimize() {}
  virtual void OnEndMinimize() {}
  virtual void OnBeginMaximize() {}
  virtual void OnEndMaximize() {}
  virtual void PopupCloseAnimationFinished();

  Inject<IUISystem> uiSystem;
  bool isMaximized = false;
  /// Set while the popup slides out or is hidden.
  bool meClosingNow = false;
  /// Made by `Show`, unless the popup is undraggable or has no panel.
  Weak<PopupDragPanelController> popupDragPanel;

 private:
  void AdoptFrame();
  void Show();
  void InsetForLandscape();
  void AddWaysOut();
  void FinishOpening();
  void BeginClose(void (UIPopupBase::*animation)(Callback));
  void SlideOut(double direction, Callback onFinish);
  void ShowMinimized(bool minimized);
  double SlideDistance() const;

  bool isHidden = false;
  bool isClosing = false;
};
