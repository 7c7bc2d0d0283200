#pragma once

#include "engine/base/args.h"
#include "engine/base/event.h"
#include "engine/base/scope_guard.h"

class UIPopupBase;

/// The handle of the uploading indicator.
class ICancelable {
 public:
  virtual ~ICancelable() = default;
  /// Shows or hides the cancel button.
  virtual void SetCancelable(bool cancelable) = 0;

  Event<> OnCanceled;
};

/// Opens, stacks and closes every screen by its id, the path of its template below "UI/", and owns the overlays.
class IUISystem {
 public:
  virtual ~IUISystem() = default;

  /// The id asked for at the start of every show, and the new top id (or a null text) when a screen leaves the stack.
  Event<QString> onChangeFocus;

  virtual bool IsLandscapeMode() const = 0;
  /// Whether the loading icon is up.
  virtual bool IsLockedUI() const = 0;
  /// The id of `CurrentPopup`; a null text when the stack is empty.
  virtual QString FocusedUI() const = 0;
  virtual UIPopupBase* CurrentPopup() const = 0;
  /// Forgets a popup that is being destroyed.
  virtual void ClearFor(UIPopupBase* popup) = 0;

  virtual void ShowMessage(const QString& text) = 0;
  virtual void ShowMessage(const QString& text, double time) = 0;
  virtual void ShowMessage(const QString& title, const QString& text, bool isReportOrFeedbackPanel) = 0;
  virtual void ShowWarning(const QString& text) = 0;
  virtual void ShowWarning(const QString& text, double time) = 0;
  virtual void ShowClickablePopup(const QString& text, std::function<void()> onClicked) = 0;

  /// Holds the loading icon up until the last such guard has gone: `const auto busy = uiSystem->Busy();`.
  virtual ScopeGuard Busy() = 0;
  /// The same for the uploading indicator. With `onCancel` it has a cancel button, which works while the guard lives.
  virtual ScopeGuard Uploading(std::function<void()> onCancel = nullptr) = 0;

  /// These do not count: one hide undoes any number of shows. Prefer the guards around anything that waits.
  virtual void ShowLoadingIcon(bool show) = 0;
  virtual ICancelable* ShowUploadingIcon(bool show, bool cancelable = false) = 0;
  virtual void ShowLoadingCity(bool show) = 0;
  virtual void ShowTirvoWatermark(bool show) = 0;

  /// Revives a hidden popup of that id, gives the open one if `onlyOnce`, or makes a new one. Null without a template.
  virtual UIPopupBase* ShowPopup(const QString& id, bool onlyOnce = false, const Args& args = {}) = 0;
  virtual UIPopupBase* ShowModalPopup(const QString& id, bool onlyOnce = false, const Args& args = {}) = 0;
  /// Makes a popup that never enters the stack.
  virtual UIPopupBase* ShowDetachedPopup(const QString& id, const Args& args = {}) = 0;
  /// The lowest popup of that id on the stack.
  virtual UIPopupBase* FindOpenedPopup(const QString& id) const = 0;

  /// Opens the screen that `record` belongs to with it, as `ShowPopup(R::ID, onlyOnce, ...)` would:
  /// `uiSystem->Open(WallPanelArgs{.wall = wall})`. The screen reads it with `args.Opened<WallPanelArgs>()`.
  template <class R>
  UIPopupBase* Open(R record, bool onlyOnce = false) {
    return ShowPopup(R::ID, onlyOnce, Args::Of(std::move(record)));
  }
  template <class R>
  UIPopupBase* OpenModal(R record, bool onlyOnce = false) {
    return ShowModalPopup(R::ID, onlyOnce, Args::Of(std::move(record)));
  }
  template <class R>
  UIPopupBase* OpenDetached(R record) {
    return ShowDetachedPopup(R::ID, Args::Of(std::move(record)));
  }
  template <class T, class R>
  T* Open(R record, bool onlyOnce = false) {
    return dynamic_cast<T*>(Open(std::move(record), onlyOnce));
  }

  /// The typed forms take a popup class or an interface, and give null for a popup that is none.
  template <class T>
  T* ShowPopup(const QString& id, bool onlyOnce = false, const Args& args = {}) {
    return dynamic_cast<T*>(ShowPopup(id, onlyOnce, args));
  }
  template <class T>
  T* ShowModalPopup(const QString& id, bool onlyOnce = false, const Args& args = {}) {
    return dynamic_cast<T*>(ShowModalPopup(id, onlyOnce, args));
  }
  template <class T>
  T* ShowDetachedPopup(const QString& id, const Args& args = {}) {
    return dynamic_cast<T*>(ShowDetachedPopup(id, args));
  }
  template <class T>
  T* FindOpenedPopup(const QString& id) const {
    return dynamic_cast<T*>(FindOpenedPopup(id));
  }

  bool PopupIsOpened(const QString& id) const { return FindOpenedPopup(id) != nullptr; }
  virtual bool PopupIsHidden(const QString& id) const = 0;

  /// A closed popup stays on the stack until it is destroyed: after its animation, or else at the end of the frame.
  virtual void CloseAllOpenedPopups(bool instant) = 0;
  virtual void CloseAllOpenedPopups(const QString& id, bool instant) = 0;
  virtual void CloseAllOpenedPopupsExceptHome(bool instantCloseIfHidden, bool instantClose) = 0;
  /// `forced` destroys the popup without calling its `Close`.
  virtual void ClosePopup(const QString& id, bool forced = false) = 0;

  /// These animate popups out and back in; the stack does not change.
  virtual void HideAllOpenedPopups() = 0;
  virtual void ResumeAllOpenedPopups() = 0;
  virtual void HideCurrentPopup() = 0;
  virtual void ResumeCurrentPopup() = 0;
  /// Takes a popup off the stack and keeps it, inactive, for the next show of its id.
  virtual bool HidePopup(const QString& id) = 0;

  /// Null is skipped.
  virtual void MinimizePopup(UIPopupBase* popup) = 0;
  virtual void MaximizePopup(UIPopupBase* popup) = 0;
  void MinimizePopup(const QString& id) { MinimizePopup(FindOpenedPopup(id)); }
  void MaximizePopup(const QString& id) { MaximizePopup(FindOpenedPopup(id)); }
};
