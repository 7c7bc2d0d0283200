/*
 * Carries a popup from opening through minimizing to its destruction. `Open` takes over the
 * frame's parts, runs `Setup` and then `Show`, which sizes the panel, adds the ways out and starts
 * the slide; `FinishOpening` runs when that slide ends. Both ways of closing meet in `BeginClose`,
 * whose animation ends in `PopupCloseAnimationFinished`, where the item is destroyed. `isClosing`
 * is never reset and turns away later calls to close, minimize or maximize, while `isHidden`
 * follows the show and hide animations and can change back.
 */
#include "core/screens/ui_popup_base.h"

#include <QQmlProperty>

#include "core/helpers/popup_paths.h"
#include "core/screens/back_key.h"
#include "core/screens/popup_drag_panel_controller.h"
#include "core/screens/popup_frame.h"
#include "core/screens/tap_catcher.h"
#include "engine/tween/tween.h"

namespace {
constexpr double OPEN_BACKGROUND_ALPHA = 0.5;
constexpr double MINIMIZE_SECONDS = 0.25;
constexpr double PANEL_HEIGHT_SCALE = 1920;
constexpr double LANDSCAPE_INSET = 800;

void Call(const UIPopupBase::Callback& callback) {
  if (callback) callback();
}

void SetSideMargins(QQuickItem* item, double margin) {
  for (const char* side : {"anchors.leftMargin", "anchors.rightMargin"}) QQmlProperty::write(item, side, margin);
}
}  // namespace

void UIPopupBase::Open(const Args& args) {
  AdoptFrame();
  // A screen whose set-up fails still shows, so that the user can leave it.
  Guarded([&] { Setup(args); });
  // `Setup` may already have closed the popup; showing it now would start an opening slide against
  // the closing one.
  if (isClosing) {
    Item()->setOpacity(0);
  } else {
    Show();
  }
}

// A panel or fade that the template set itself wins over the frame's, but a positive frame height
// replaces the template's. The flags are only ever switched on here.
void UIPopupBase::AdoptFrame() {
  const auto* frame = qobject_cast<PopupFrame*>(Item());
  if (!frame) return;
  const PopupFrame::Parts parts = frame->Provided();
  if (!backRect) backRect = parts.panel;
  if (!fadeImage) fadeImage = parts.fade;
  if (parts.panelHeight > 0) panelHeight = parts.panelHeight;
  fullscreen |= parts.fullscreen;
  fitContent |= parts.fitContent;
  undraggable |= parts.undraggable;
}

void UIPopupBase::Show() {
  if (uiSystem->IsLandscapeMode() && !stretchHorizontalInLandscape) InsetForLandscape();
  // Overwrites the field, so this may run only once per popup: the default 1800 becomes 1800 /
  // 1920 = 0.9375 of the reference height, and a second pass would scale it again.
  panelHeight = static_cast<int>(Screen::REFERENCE_HEIGHT * (fullscreen ? 1 : panelHeight / PANEL_HEIGHT_SCALE));
  if (fadeImage) fadeImage->setOpacity(0);
  AddWaysOut();
  Objects::SetActive(maximizer, false);
  SetActive(true);
  Objects::RelayOut(Item());
  ShowAnimation([this] { FinishOpening(); }, nullptr);
}

void UIPopupBase::InsetForLandscape() {
  // A window that is only just wider than high must still leave a screen its designed width.
  const double inset = std::clamp((Screen::Width() - Screen::REFERENCE_WIDTH) / 2, 0.0, LANDSCAPE_INSET);
  // Half the surplus width goes to each side: 600 units too many give 300, while 2000 would give
  // 1000 and are held to 800.
  SetSideMargins(Item(), inset);
  // The negative margins cancel the inset, so the fade still reaches the window's edges.
  if (fadeImage) SetSideMargins(fadeImage, -inset);
}

void UIPopupBase::AddWaysOut() {
  const auto ownHandlers = Objects::GetComponentsInChildren<AndroidButtonBackBase>(Item());
  // A handler inside the popup that holds the back key keeps the base from adding a second one.
  const bool needsKey = takesBackKey && !ownHandlers.Any(std::mem_fn(&AndroidButtonBackBase::HoldsKey));
  if (backRect && !undraggable) {
    QQmlComponent* handle = Objects::LoadTemplate(Constants::UITOOL_POPUP_DRAG_PANEL);
    popupDragPanel = Objects::Instantiate<PopupDragPanelController>(handle, backRect);
    // The drag panel brings its own back key handler, which is switched off when the key is not
    // needed.
    Objects::GetComponent<BackKeyHandler>(popupDragPanel->Item())->SetHooksEnabled(needsKey);
  } else if (needsKey) {
    AddComponent<BackKeyHandler>(Item())->onPressed.Subscribe(this, &UIPopupBase::OnBack);
  }
}

void UIPopupBase::FinishOpening() {
  if (popupDragPanel) {
    popupDragPanel->Setup(this, backRect, false);
    popupDragPanel->AddDragListener(nullptr, [this] { Close(); });
  }
  isMaximized = true;
  OnShowingOver();
}

// With `fitContent` this reads the panel, so callers check `backRect` first. Rounding up keeps a
// fraction of a unit from staying in view.
double UIPopupBase::SlideDistance() const { return fitContent ? std::ceil(backRect->height()) : panelHeight; }

void UIPopupBase::ShowAnimation(Callback onFinish, Callback onUpdate) {
  isHidden = meClosingNow = false;
  if (fadeImage) Tweens::Fade(fadeImage, OPEN_BACKGROUND_ALPHA, OPEN_SECONDS).SetEase(Ease::OutQuint);
  if (!backRect) return Call(onFinish);

  const RectTransform panel(backRect);
  // Must come before `SlideDistance`, which reads the height that this layout produces.
  fitContent ? panel.RebuildLayout() : panel.SetHeight(panelHeight);
  panel.SetAnchoredY(-SlideDistance());
  Tweens::MoveY(backRect, 0, OPEN_SECONDS, true)
      .SetEase(Ease::OutQuint)
      .OnUpdate(this, [onUpdate] { Call(onUpdate); })
      .OnComplete(this, [onFinish] { Call(onFinish); });
}

void UIPopupBase::HideAnimation(Callback onFinish) { SlideOut(-1, std::move(onFinish)); }

void UIPopupBase::HideAnimationToTop(Callback onFinish) { SlideOut(1, std::move(onFinish)); }

// `direction` is -1 for down and 1 for up: a panel 900 high ends at -900 or 900. Each step copies
// `isHidden` instead of setting true, so a show that begins meanwhile is not marked as closing
// again.
void UIPopupBase::SlideOut(double direction, Callback onFinish) {
  isHidden = true;
  if (!backRect) return Call(onFinish);

  Tweens::MoveY(backRect, direction * SlideDistance(), CLOSE_SECONDS, true)
      .SetEase(Ease::InQuint)
      .OnUpdate(this, [this] { meClosingNow = isHidden; })
      .OnComplete(this, [onFinish] { Call(onFinish); });
  if (fadeImage) Tweens::Fade(fadeImage, 0, CLOSE_SECONDS).SetEase(Ease::InQuint);
}

void UIPopupBase::Close() { BeginClose(&UIPopupBase::HideAnimation); }

void UIPopupBase::CloseToTop() { BeginClose(&UIPopupBase::HideAnimationToTop); }

void UIPopupBase::BeginClose(void (UIPopupBase::*animation)(Callback)) {
  // The activity check comes first, so a call on an inactive popup does not use up `isClosing`.
  if (!IsActive() || std::exchange(isClosing, true)) return;
  // An opening or minimizing slide still under way would move the same panel as the closing one.
  if (backRect) Tweens::Kill(backRect);
  // The second tap of a double tap must not press a button again while the screen slides out.
  if (fadeImage && fadeImage->isVisible()) TapCatcher::Cover(Item());
  (this->*animation)([this] { PopupCloseAnimationFinished(); });
  OnClosePopup.Raise();
}

void UIPopupBase::PopupCloseAnimationFinished() {
  // Its listeners go with it at the end of the frame, so a popup that closes without motion still tells them.
  Objects::Destroy(Item());
}

void UIPopupBase::Minimize(double heightFactor, bool instant) {
  if (isClosing) return;
  OnBeginMinimize();
  isMaximized = false;
  if (!maximizer) Log::Info("WARNING: Popup " + Id() + " was minimized but doesn't have a maximizer");
  ShowMinimized(true);
  if (!backRect) return;
  if (instant) Tweens::Kill(backRect);
  // With a factor of 1 exactly `minimizedHeight` stays in view: a panel of 1800 minimized to 600
  // moves to -1200. A factor of 0.5 stops at -600.
  Tweens::MoveY(backRect, (minimizedHeight - backRect->height()) * heightFactor, MINIMIZE_SECONDS)
      .OnComplete(this, [this] { OnEndMinimize(); });
}

void UIPopupBase::Maximize() {
  if (isClosing) return;
  OnBeginMaximize();
  ShowMinimized(false);
  if (!backRect) return;
  Tweens::MoveY(backRect, 0, MINIMIZE_SECONDS).OnComplete(this, [this] {
    // Set only once the panel has arrived, whereas `Minimize` clears it before moving.
    isMaximized = true;
    OnEndMaximize();
  });
}

void UIPopupBase::ShowMinimized(bool minimized) {
  if (popupDragPanel) popupDragPanel->StopSpringingBack();
  Objects::SetActive(maximizer, minimized);
  Objects::SetActive(hideObjectsOnMinimize, !minimized);
  // With the fade inactive, `BeginClose` lays no tap catcher over a minimized popup.
  Objects::SetActive(fadeImage, !minimized);
}

QML_TYPE(UIPopupBase)

#include "moc_ui_popup_base.cpp"
