/*
 * Gives the UI one entry point, `IUISystem`, for screens, toasts and overlays. The focused id and
 * the current popup are worked out from the end of `openedPopups`, so there is no separate state
 * to keep in step. Icons and the watermark are left to `overlays`, whose visible loading icon also
 * counts as the UI lock. The lists hold plain pointers and rely on `ClearFor` to drop a popup that
 * is destroyed.
 */
#pragma once

#include "core/helpers/popup_paths.h"
#include "core/screens/ui_popup_base.h"
#include "ui/popups/overlays.h"

/// The popup manager: makes screens from their templates and keeps the stack of those that are open.
class UISystem : public Component, public IUISystem {
  Q_OBJECT

 public:
  // Put before an id to find its template, so callers pass ids without it. Toasts use a folder of
  // their own.
  static constexpr char POPUPS_PATH[] = "UI/";
  // The home screen: it returns to the bottom of the stack and is spared by
  // `CloseAllOpenedPopupsExceptHome`.
  static constexpr auto DEFAULT_PANEL = Constants::POPUP_NAME_HOMEPANEL;

  using IUISystem::FindOpenedPopup;
  using IUISystem::MaximizePopup;
  using IUISystem::MinimizePopup;
  using IUISystem::ShowDetachedPopup;
  using IUISystem::ShowModalPopup;
  using IUISystem::ShowPopup;

  bool IsLandscapeMode() const override;
  // Follows the loading icon alone; the uploading icon does not lock the UI.
  bool IsLockedUI() const override { return overlays.IsLoading(); }
  QString FocusedUI() const override { return CurrentPopup() ? CurrentPopup()->Id() : QString(); }
  // `back()` is undefined on an empty list, so callers get null when nothing is open.
  UIPopupBase* CurrentPopup() const override { return openedPopups.empty() ? nullptr : openedPopups.back(); }
  // Must accept a popup that is in neither list, as toasts and detached popups are.
  void ClearFor(UIPopupBase* popup) override;

  void ShowMessage(const QString& text) override;
  void ShowMessage(const QString& text, double time) override;
  void ShowMessage(const QString& title, const QString& text, bool isReportOrFeedbackPanel) override;
  void ShowWarning(const QString& text) override;
  void ShowWarning(const QString& text, double time) override;
  void ShowClickablePopup(const QString& text, std::function<void()> onClicked) override;

  // The icon stays for as long as the guard is kept, so a discarded result releases its hold at
  // once.
  ScopeGuard Busy() override { return overlays.HoldLoadingIcon(); }
  ScopeGuard Uploading(std::function<void()> onCancel = nullptr) override;
  // Acts on the icon directly, outside the count that `Busy` guards keep.
  void ShowLoadingIcon(bool show) override { overlays.ShowLoadingIcon(show); }
  ICancelable* ShowUploadingIcon(bool show, bool cancelable = false) override;
  void ShowLoadingCity(bool show) override;
  void ShowTirvoWatermark(bool show) override { overlays.ShowWatermark(show); }

  UIPopupBase* ShowPopup(const QString& id, bool onlyOnce = false, const Args& args = {}) override;
  UIPopupBase* ShowModalPopup(const QString& id, bool onlyOnce = false, const Args& args = {}) override;
  // `FindOpenedPopup` does not see this popup, so the returned pointer is the caller's way to
  // reach it.
  UIPopupBase* ShowDetachedPopup(const QString& id, const Args& args = {}) override;
  UIPopupBase* FindOpenedPopup(const QString& id) const override;
  UIPopupBase* FindHiddenPopup(const QString& id) const;
  bool PopupIsHidden(const QString& id) const override { return FindHiddenPopup(id) != nullptr; }

  void CloseAllOpenedPopups(bool instant) override;
  void CloseAllOpenedPopups(const QString& id, bool instant) override;
  void CloseAllOpenedPopupsExceptHome(bool instantCloseIfHidden, bool instantClose) override;
  void ClosePopup(const QString& id, bool forced = false) override;
  // Touches no list itself; the popup leaves the stack through `ClearFor` once it is destroyed.
  static void ClosePopup(UIPopupBase* popup, bool instant);

  void HideAllOpenedPopups() override;
  void ResumeAllOpenedPopups() override;
  void HideCurrentPopup() override;
  void ResumeCurrentPopup() override;
  // False if no open popup has the id. `ShowPopup` with the same id brings it back; the resume
  // methods look only at the open stack.
  bool HidePopup(const QString& id) override;
  void MinimizePopup(UIPopupBase* popup) override;
  void MaximizePopup(UIPopupBase* popup) override;

 protected:
  void OnCreated() override;
  // From here on `CreatePopup` returns null, so shutting down cannot make new screens.
  void OnAppQuit() override { quiting = true; }

 private:
  UIPopupBase* ShowPopup_Internal(const QString& id, bool onlyOnce, bool isModal, const Args& args);
  /// A record opens only the screen that it belongs to.
  static void RequireOwnRecord(const QString& id, const Args& args);
  UIPopupBase* CreatePopup(const QString& id, bool isModal, const Args& args);
  UIPopupBase* CreatePopup(QQmlComponent* source, const QString& name, bool isModal, const Args& args);
  /// Opens the toast that `toast` holds the record of.
  void CreateMessage(const Args& toast);
  void HideLoadingCity();
  /// Walks a copy of the stack, bottom first, since a closing screen may open another.
  void ForEachOpened(const std::function<void(UIPopupBase*)>& action);

  // Null until `OnCreated` has found the panels.
  QQuickItem* frontalPanel = nullptr;
  QQuickItem* modalPanel = nullptr;
  Overlays overlays;
  // Bottom first; the last entry is the current popup.
  List<UIPopupBase*> openedPopups;
  // Filled by `HidePopup` alone. Popups hidden by `HideAllOpenedPopups` or `HideCurrentPopup`
  // remain in `openedPopups`.
  List<UIPopupBase*> hiddenPopups;
  bool quiting = false;
};
