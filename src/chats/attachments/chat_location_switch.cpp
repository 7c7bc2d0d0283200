/*
 * Joins one toggle to the device's position and to the chat's sharing state on the server. Setup
 * starts from the chat's state; after that TakeFix stores a position and looks up its address,
 * while DropFix clears it and shows the chat's own address again. SetSharing changes the local
 * sharing state only after the server has replied.
 */
#include "chats/attachments/chat_location_switch.h"

#include "chats/messages/chat_requests.h"
#include "core/screens/notices.h"
#include "core/screens/records/ui_screens.h"
#include "engine/tween/tween.h"

void ChatLocationSwitch::Setup(const ConversationData& chat, const QString& addressOfChat) {
  chatId = chat.id;
  chatAddress = addressOfChat;
  locationSharingOn = chat.locationSharingOn;
  locationSystem->OnGetLocationHandler.Subscribe(this, [this](bool success, const QString& error) {
    // Others ask for fixes too.
    if (locationToggle->IsOn()) success ? TakeFix() : DropFix(error);
  });

  const bool canLocate = locationSystem->LocationData().EnabledByUser();
  // A chat that shares already still starts with the toggle off and locked when the user has not
  // enabled location.
  const bool shares = canLocate && locationSharingOn;
  DropFix();
  locationToggle->SetInteractable(canLocate);
  locationToolTip->setVisible(shares);
  if (!shares) return;
  // Set without notice because the next lines show the hint and ask for a fix themselves, as
  // OnToggleLocation would.
  locationToggle->SetIsOnWithoutNotify(true);
  ShowHint(true);
  locationSystem->GetCurrentLocation();
}

void ChatLocationSwitch::TakeFix() {
  const auto fix = GeoPointData::From(locationSystem->LocationData().Position());
  // Keeps the previous fix when the new one has no data.
  if (!locationToggle->IsOn() || !fix->HasData()) return;
  geoPointData = fix;
  // Restarting drops a lookup still under way, so that a late answer for an older fix cannot
  // replace the newer address.
  Restart(addressLookup, ShowAddressOfFix());
}

void ChatLocationSwitch::DropFix(const QString& error) {
  locationToggle->SetIsOn(false);
  geoPointData = nullptr;
  addressLookup.Stop();
  addressText->SetText(chatAddress);
  if (error.isEmpty()) return;
  locationError = true;
  uiSystem->ShowWarning(error);
}

Task ChatLocationSwitch::ShowAddressOfFix() {
  addressText->SetText("Loading...");
  const auto wall = co_await Get(getWallDataRequest).With("point", *geoPointData).As<WallData>();
  // A failed lookup changes only the label; the position is kept and still goes with the message.
  addressText->SetText(wall ? wall->address : "Current Location");
}

void ChatLocationSwitch::OnToggleLocation(bool value) {
  ShowHint(value);
  if (!value) {
    Run(locationError ? SetSharing(false) : ConfirmSwitchingOff());
    return;
  }
  // The chat may share already while this screen has no fix yet.
  if (!locationSharingOn || !geoPointData) locationSystem->GetCurrentLocation();
  // When the chat shares already, only the position was missing and the server need not be told.
  if (!locationSharingOn) Run(SetSharing(true));
}

Task ChatLocationSwitch::ConfirmSwitchingOff() {
  const auto answer = co_await Notices::Ask(ChatLocationNoticeArgs{});
  if (!answer) co_return;
  if (*answer == GenericPopupEvent::BUTTON_TWO) co_return locationToggle->SetIsOn(true);
  // After one confirmation, OnToggleLocation switches sharing off without asking again.
  locationError = true;
  if (locationSharingOn) co_await SetSharing(false);
}

Task ChatLocationSwitch::SetSharing(bool on) {
  // Locked until the reply, so that a second press cannot send the opposite request in the
  // meantime.
  locationToggle->SetInteractable(false);
  const auto reply = co_await ForChat(Post(on ? enablelocationRequest : disablelocationRequest), chatId).Send();
  locationToggle->SetInteractable(true);
  if (!reply) co_return uiSystem->ShowWarning(ChatTexts::TRY_AGAIN);
  locationSharingOn = on;
  on ? TakeFix() : DropFix();
  onSharingChanged.Raise();
}

void ChatLocationSwitch::ShowHint(bool show) {
  // exchange() marks the hint as shown and returns the earlier value, so it opens once at most.
  // Hiding skips this check and always runs.
  if (show && std::exchange(toolTipShown, true)) return;
  Tweens::Scale(locationToolTip, show ? 1 : 0, 0.4).SetEase(Ease::InOutCirc);
}

void ChatLocationSwitch::OnCloseLocationTooltip() {
  // Marked as shown, so that a later switch-on does not bring the closed hint back.
  toolTipShown = true;
  ShowHint(false);
}

QML_TYPE(ChatLocationSwitch)
#include "moc_chat_location_switch.cpp"
