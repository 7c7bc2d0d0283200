/*
 * Makes popups from templates and tracks them in two lists: the open stack and those set aside by
 * `HidePopup`. Showing a screen brings back a hidden popup first, then may reuse an open one, and
 * otherwise makes a new one; toasts and detached popups are made without joining the stack. The
 * top of the stack supplies the focused id that `onChangeFocus` reports. Each popup made here gets
 * a `PopupUnregister`, which calls `ClearFor` on destruction so that the lists drop its pointer.
 */
#include "ui/popups/popup_manager.h"

#include "core/screens/records/ui_screens.h"
#include "platform/display.h"

namespace {

constexpr double LOADING_CITY_SECONDS = 2;

/// Takes its popup off the manager's lists, whatever destroys it.
class PopupUnregister : public Component {
 protected:
  void OnDestroyed() override {
    if (uiSystem) uiSystem->ClearFor(Objects::GetComponent<UIPopupBase>(Item()));
  }

 private:
  Inject<IUISystem> uiSystem;
};

UIPopupBase* FindById(const List<UIPopupBase*>& popups, const QString& id) {
  return popups.Find([&](const UIPopupBase* popup) { return popup->Id() == id; });
}

void Hide(UIPopupBase* popup) {
  // A popup that is closing already runs its own animation, and a second one must not start over
  // it.
  if (!popup || !popup->IsActive() || popup->IsClosing()) return;
  // The popup turns inactive when the animation ends, and it stays in the open stack, which is
  // where `Resume` finds it.
  popup->HideAnimation([popup] { popup->SetActive(false); });
}

void Resume(UIPopupBase* popup) {
  // `ClearFor` calls this while popups are being destroyed, so the next one on the stack may be on
  // its way out as well.
  if (!popup || popup->IsActive() || popup->IsClosing() || Objects::IsBeingDestroyed(popup->Item())) return;
  popup->SetActive(true);
  popup->ShowAnimation(nullptr, nullptr);
}

}  // namespace

void UISystem::OnCreated() {
  // The panels are found by object name, so a rename in the scene must be matched here. They
  // become the parents of popups and overlays.
  frontalPanel = Objects::Find("FrontalPanel");
  modalPanel = Objects::Find("ModalPanel");
  overlays.SetLayers(frontalPanel, modalPanel);
}

bool UISystem::IsLandscapeMode() const {
  const Inject<IDisplay> display;
  return display && display->IsLandscape();
}

void UISystem::ClearFor(UIPopupBase* popup) {
  // The popup leaves both lists before `CurrentPopup` is asked, or the dying one could be resumed.
  // Focus is raised just for a popup from the open stack, so the end of a toast does not raise it.
  hiddenPopups.Remove(popup);
  if (openedPopups.Remove(popup)) onChangeFocus.Raise(FocusedUI());
  Resume(CurrentPopup());
}

void UISystem::ShowMessage(const QString& text) { CreateMessage(Args::Of(MessageToastArgs{.text = text})); }

void UISystem::ShowMessage(const QString& text, double time) {
  CreateMessage(Args::Of(MessageToastArgs{.text = text, .seconds = time}));
}

void UISystem::ShowMessage(const QString& title, const QString& text, bool isReportOrFeedbackPanel) {
  CreateMessage(
      Args::Of(FeedbackToastArgs{.text = text, .title = title, .isReportOrFeedbackPanel = isReportOrFeedbackPanel}));
}

void UISystem::ShowWarning(const QString& text) { CreateMessage(Args::Of(WarningToastArgs{{.text = text}})); }

void UISystem::ShowWarning(const QString& text, double time) {
  CreateMessage(Args::Of(WarningToastArgs{{.text = text, .seconds = time}}));
}

void UISystem::ShowClickablePopup(const QString& text, std::function<void()> onClicked) {
  CreateMessage(Args::Of(ClickableToastArgs{.text = text, .onClicked = std::move(onClicked)}));
}

void UISystem::CreateMessage(const Args& toast) {
  // The owner of the record names both the template and the popup, so the record type picks the
  // toast. It goes to the modal panel and never becomes the current popup.
  CreatePopup(Objects::LoadTemplate("popups/" + toast.Owner()), toast.Owner(), true, toast);
}

ScopeGuard UISystem::Uploading(std::function<void()> onCancel) {
  return overlays.HoldUploadingIcon(std::move(onCancel));
}

ICancelable* UISystem::ShowUploadingIcon(bool show, bool cancelable) {
  return overlays.ShowUploadingIcon(show, cancelable);
}

void UISystem::ShowLoadingCity(bool show) {
  // The timer starts only if this call made the overlay, so repeated calls do not stack timers.
  if (overlays.ShowLoadingCity(show)) After(LOADING_CITY_SECONDS, [this] { HideLoadingCity(); });
}

void UISystem::HideLoadingCity() {
  // Hiding makes no overlay, so this call starts no new timer.
  ShowLoadingCity(false);
  using namespace Constants;
  for (const char* id :
       {DEFAULT_PANEL, POPUP_NAME_HIGHLIGHTS, POPUP_NAME_HIGHLIGHT_JOURNEY, POPUP_NAME_CONVERSATION_WALL}) {
    // If one of these screens is open, the user already has somewhere to be; otherwise the home
    // panel is opened.
    if (PopupIsOpened(id)) return;
  }
  ShowPopup(DEFAULT_PANEL);
}

UIPopupBase* UISystem::ShowPopup(const QString& id, bool onlyOnce, const Args& args) {
  return ShowPopup_Internal(id, onlyOnce, false, args);
}

UIPopupBase* UISystem::ShowModalPopup(const QString& id, bool onlyOnce, const Args& args) {
  return ShowPopup_Internal(id, onlyOnce, true, args);
}

UIPopupBase* UISystem::ShowDetachedPopup(const QString& id, const Args& args) {
  // Checked before anything is made. The popup stays off the stack, so closing by id or closing
  // all does not reach it.
  RequireOwnRecord(id, args);
  return CreatePopup(id, false, args);
}

void UISystem::RequireOwnRecord(const QString& id, const Args& args) {
  // Arguments without a record have an empty owner and fit every id.
  if (!args.Owner().isEmpty() && args.Owner() != id) {
    Fail(QString("The record of \"%1\" cannot open \"%2\"").arg(args.Owner(), id));
  }
}

UIPopupBase* UISystem::ShowPopup_Internal(const QString& id, bool onlyOnce, bool isModal, const Args& args) {
  RequireOwnRecord(id, args);
  UIPopupBase* hidden = FindHiddenPopup(id);
  onChangeFocus.Raise(id);
  if (hidden) {
    const bool isHome = id == DEFAULT_PANEL;
    // Handlers of the focus event may have changed the lists, so the popup is inserted only if it
    // was still hidden. With A and B open, home goes to index 0 and B stays current; another
    // screen goes to the end and becomes current.
    if (hiddenPopups.Remove(hidden)) openedPopups.Insert(isHome ? 0 : openedPopups.Count(), hidden);
    if (!isHome) hidden->Rect().SetAsLastSibling();
    hidden->SetActive(true);
    return hidden;
  }
  // An open popup is returned as it stands, without a second `Open`.
  if (UIPopupBase* opened = onlyOnce ? FindOpenedPopup(id) : nullptr) return opened;
  UIPopupBase* popup = CreatePopup(id, isModal, args);
  // Null comes from a missing template or a quitting app, and must stay off the stack, whose
  // entries are used unchecked.
  if (popup) openedPopups.push_back(popup);
  return popup;
}

UIPopupBase* UISystem::CreatePopup(const QString& id, bool isModal, const Args& args) {
  QQmlComponent* source = Objects::LoadTemplate(POPUPS_PATH + id);
  // Only logs; the overload below turns the missing template into a null result.
  if (!source) Log::Error("Cannot find popup with id = " + id);
  return CreatePopup(source, id, isModal, args);
}

UIPopupBase* UISystem::CreatePopup(QQmlComponent* source, const QString& name, bool isModal, const Args& args) {
  if (quiting || !source) return nullptr;
  auto* popup = Objects::Instantiate<UIPopupBase>(source, isModal ? modalPanel : frontalPanel);
  popup->Item()->setObjectName(name);
  // Added before `Open`, so that it is in place by the time the popup's opening code runs.
  AddComponent<PopupUnregister>(popup->Item());
  popup->Open(args);
  return popup;
}

UIPopupBase* UISystem::FindOpenedPopup(const QString& id) const { return FindById(openedPopups, id); }

UIPopupBase* UISystem::FindHiddenPopup(const QString& id) const { return FindById(hiddenPopups, id); }

void UISystem::ForEachOpened(const std::function<void(UIPopupBase*)>& action) {
  for (UIPopupBase* popup : List<UIPopupBase*>(openedPopups)) Guarded(action, popup);
}

void UISystem::CloseAllOpenedPopups(bool instant) {
  ForEachOpened([&](UIPopupBase* popup) { ClosePopup(popup, instant); });
}

void UISystem::CloseAllOpenedPopups(const QString& id, bool instant) {
  ForEachOpened([&](UIPopupBase* popup) {
    if (popup->Id() == id) ClosePopup(popup, instant);
  });
}

void UISystem::CloseAllOpenedPopupsExceptHome(bool instantCloseIfHidden, bool instantClose) {
  ForEachOpened([&](UIPopupBase* popup) {
    // With `instantCloseIfHidden` alone set, a hidden popup is removed at once while a visible one
    // goes through its normal `Close`.
    if (popup->Id() != DEFAULT_PANEL) ClosePopup(popup, instantClose || (instantCloseIfHidden && popup->IsHidden()));
  });
}

void UISystem::ClosePopup(const QString& id, bool forced) {
  // `forced` removes the item without calling `Close`, whereas the overload below calls it even
  // for an instant close.
  if (UIPopupBase* popup = FindOpenedPopup(id)) forced ? Objects::Remove(popup->Item()) : popup->Close();
}

void UISystem::ClosePopup(UIPopupBase* popup, bool instant) {
  // A screen's own `Close` still runs, but only once.
  const bool closed = popup->IsClosing() || Objects::IsBeingDestroyed(popup->Item());
  // `closed` is read before this removal, since afterwards the popup could look closed already and
  // its `Close` would be skipped.
  if (instant) Objects::Remove(popup->Item());
  if (!closed) popup->Close();
}

void UISystem::HideAllOpenedPopups() { ForEachOpened(Hide); }

void UISystem::ResumeAllOpenedPopups() { ForEachOpened(Resume); }

void UISystem::HideCurrentPopup() { Hide(CurrentPopup()); }

void UISystem::ResumeCurrentPopup() { Resume(CurrentPopup()); }

bool UISystem::HidePopup(const QString& id) {
  UIPopupBase* popup = FindOpenedPopup(id);
  if (!popup) return false;
  hiddenPopups.push_back(popup);
  openedPopups.Remove(popup);
  // Raised after the popup has left the stack, so the id is that of the next one down: hiding B
  // above A reports A.
  onChangeFocus.Raise(FocusedUI());
  popup->SetActive(false);
  return true;
}

void UISystem::MinimizePopup(UIPopupBase* popup) {
  if (popup) popup->Minimize(1, false);
}

void UISystem::MaximizePopup(UIPopupBase* popup) {
  if (popup) popup->Maximize();
}

QML_TYPE(UISystem)

#include "moc_popup_manager.cpp"
