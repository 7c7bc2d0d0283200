/*
 * Shows a member's name and picture on a panel over the inbox, and slides that panel down and up.
 * Dragging the panel or the list, or tapping the drag area, ends in ShowMenuAnimation, which keeps
 * isMenuShown and the layout in step. Profile updates redraw the header, newly received
 * notifications refill the inbox, and a logout or an opened empty wall closes the popup.
 */
#include "accounts/settings/user_menu_popup.h"

#include "core/events/inbox_events.h"
#include "core/screens/records/accounts_screens.h"
#include "core/session/user_auth.h"
#include "engine/text/format.h"
#include "ui/share/share_profile.h"

namespace {
constexpr double SLIDE_SECONDS = 0.5;
}

void UserMenuPopup::Setup(const Args& args) {
  inbox->Show(args.Opened<UserMenuArgs>().notifications);
  // Without arguments just the inbox is set up; the header, the drag panel and the subscriptions
  // are skipped.
  if (args.Count() == 0) return;
  inbox->onEmptyWallOpened.Subscribe(this, &UserMenuPopup::Close);
  Inject<IUserAuthSystem>()->OnLoggedOut.Subscribe(this, &UserMenuPopup::Close);
  SetupMenu();
  SetupHeader();
}

void UserMenuPopup::SetupMenu() {
  // Measured before any slide, because ShowMenuAnimation derives both heights from it.
  menuDragSizeY = menuDragPanel->Rect().Height();
  menuDragPanel->SetupAsStandalone(menuRect);
  menuDragPanel->AddDragListener([this] { ShowMenuAnimation(true); }, [this] { ShowMenuAnimation(false); });
  inbox->OnDragged().Subscribe(this, [this] {
    // A drag may report repeatedly; the check keeps it from restarting the slide of a panel
    // already lowered.
    if (isMenuShown) ShowMenuAnimation(false);
  });
}

void UserMenuPopup::SetupHeader() {
  // Used for success and failure alike, so a picture that can't be loaded doesn't leave the
  // skeleton up.
  const auto hideSkeleton = [this] { Objects::SetActive(userSkeleton, false); };
  profileImage->onLoaded.Subscribe(this, hideSkeleton);
  profileImage->onFailed.Subscribe(this, hideSkeleton);
  userProfile->OnUpdate.Subscribe(this, &UserMenuPopup::UpdateProfile);
  userProfile->OnLoad.Subscribe(this, [this](bool success) {
    if (success) UpdateProfile();
  });
  UpdateProfile();
}

void UserMenuPopup::UpdateProfile() {
  const auto user = userProfile->UserInfo();
  if (!user) return;
  // A blank name falls back to the handle, so anna.k is shown as @anna.k.
  nameText->SetText(IsBlank(user->name) ? "@" + user->handle : user->name);
  // Activated before the load starts, so that a picture that is ready at once can still hide it.
  Objects::SetActive(userSkeleton, true);
  profileImage->Load(user->profilePicture);
}

EventTable UserMenuPopup::Events() {
  EventTable events;
  events.On<std::optional<UserNotificationListEventArgs>>(
      InboxEvents::ON_RECEIVE_NEW_NOTIFICATIONS, [this](const std::optional<UserNotificationListEventArgs>& received) {
        // An event without a payload, or one that comes while closing, leaves the shown list as it
        // is.
        if (received && !meClosingNow) inbox->Show(received->userNotificationListData);
      });
  return events;
}

void UserMenuPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void UserMenuPopup::ShowMenuAnimation(bool show) {
  isMenuShown = show;
  Objects::SetActive(menuTapBlocker, !show);
  menuDragPanel->StopSpringingBack();
  // The drag area doubles while the panel is lowered: 40 high becomes 80.
  menuDragPanel->Rect().SetHeight(show ? menuDragSizeY : 2 * menuDragSizeY);
  // An unfinished slide is killed first, or two tweens would move the panel at once.
  slide.Kill();
  slide = Tweens::MoveY(menuRect, show ? 0 : -menuMinimizeSize, SLIDE_SECONDS, true)
              .SetEase(show ? Ease::OutQuint : Ease::InQuint);
}

std::optional<JsonValue::Object> UserMenuPopup::UsageEventProperties(const QString&) const {
  return ProfileShareEvent(userProfile->UserInfo());
}

void UserMenuPopup::OnPressInviteFriends() {
  ShareProfile(userProfile->UserInfo());
  Close();
}

QML_TYPE(UserMenuPopup)

#include "moc_user_menu_popup.cpp"
