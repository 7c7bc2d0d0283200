/*
 * Keeps at most one instance of each indicator, in a slot that turns null if the item is destroyed
 * elsewhere. `Switch` makes and removes them, except that the loading icon, once made, is just
 * shown and hidden. Holds are counted for each icon, and the last guard to go hides it.
 * `SetLayers` comes first, since it supplies the parents.
 */
#include "ui/popups/overlays.h"

#include "engine/scene/objects.h"
#include "engine/scene/rect_transform.h"

void Overlays::SetLayers(QQuickItem* frontal, QQuickItem* modal) {
  frontalPanel = frontal;
  modalPanel = modal;
}

bool Overlays::Switch(QPointer<QQuickItem>& slot, bool show, const QString& path, QQuickItem* layer) {
  // The slot is emptied before the removal starts, so code that the removal runs finds no overlay
  // in it.
  if (!show) Objects::Remove(std::exchange(slot, nullptr));
  if (!show || slot) return false;
  slot = Objects::Instantiate(Objects::LoadTemplate(path), layer);
  return true;
}

void Overlays::ShowLoadingIcon(bool show) {
  // Hiding does not pass through `Switch`, so the icon stays for the next show; a hide before the
  // first show ends at the check below.
  if (show) Switch(loadingIcon, true, "popups/LoadingIcon", modalPanel);
  if (!loadingIcon) return;
  Objects::SetActive(loadingIcon, show);
  RectTransform(loadingIcon).SetAsLastSibling();
}

ScopeGuard Overlays::HoldLoadingIcon() {
  ShowLoadingIcon(true);
  ++loadingHolds;
  // With two holds, the first release leaves the count at 1 and the icon visible; the second
  // brings it to 0. The `QPointer` lets a guard outlive this object.
  return ScopeGuard([self = QPointer(this)] {
    if (self && --self->loadingHolds == 0) self->ShowLoadingIcon(false);
  });
}

ICancelable* Overlays::ShowUploadingIcon(bool show, bool cancelable) {
  const bool made = Switch(uploadingIcon, show, "popups/UploadingPopup", frontalPanel);
  auto* handle = Objects::GetComponent<ICancelable>(uploadingIcon);
  // Applied just when the popup is made: a later show of the same popup leaves the flag alone.
  if (made) handle->SetCancelable(cancelable);
  return handle;
}

ScopeGuard Overlays::HoldUploadingIcon(std::function<void()> onCancel) {
  ICancelable* handle = ShowUploadingIcon(true, onCancel != nullptr);
  ++uploadingHolds;
  Subscription cancelling;
  if (onCancel) cancelling = handle->OnCanceled.Subscribe(this, std::move(onCancel));
  return ScopeGuard([self = QPointer(this), cancelling]() mutable {
    // Cancelled before the icon can go, so that its removal cannot call `onCancel` for work that
    // has ended.
    cancelling.Cancel();
    if (self && --self->uploadingHolds == 0) self->ShowUploadingIcon(false, false);
  });
}

bool Overlays::ShowLoadingCity(bool show) { return Switch(loadingCity, show, "popups/LoadingCity", modalPanel); }

void Overlays::ShowWatermark(bool show) {
  Switch(watermark, show, "popups/Watermark", frontalPanel);
  if (watermark) RectTransform(watermark).SetAsLastSibling();
}
