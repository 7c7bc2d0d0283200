/*
 * Fills one user's page and keeps it in step with changes in friendship and posts. `Setup` has
 * only an id, which may be empty, so `IdentifyUser` waits for the viewer's own profile, starts the
 * posts request, and then takes the page's data from that profile or from the server. Both ways
 * end in `SetupProfileData`, which runs again when the viewer's own data change. Events from the
 * screens it opens arrive through the event table.
 */
#include "accounts/profile/user_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/map/map_navigation.h"
#include "core/screens/records/ui_screens.h"
#include "posts/post_events.h"
#include "ui/share/share_profile.h"

using namespace Constants;
using namespace FriendEvents;

void UserPopup::Setup(const Args& args) {
  const auto opened = args.Opened<UserProfileArgs>();
  // An empty id stands for the viewer's own page. It can stay empty here if the viewer is not
  // known yet, and `IdentifyUser` then fills it in.
  userId = opened.userId.isEmpty() ? userProfile->UserId() : opened.userId;
  parentPopup = opened.openerId;
  userProfile->OnUpdate.Subscribe(this, &UserPopup::OnProfileUpdated);
  // Until the profile arrives `friendData` is null, and presses that pass it on would have nothing
  // to give.
  for (QQuickItem* control : userControls) control->setEnabled(false);
  postsRequestManager->Init();
  // Needed before the first request, whose result comes back as an event.
  postsRequestManager->SetOneListener(this);
  scrollRectPosts->Initialize(this);
  Run(IdentifyUser());
}

void UserPopup::OnDestroyed() {
  // A page opened from another screen uncovers that screen, and one that started a journey leaves
  // the pager in place. `journey` is weak, so it counts only while the pager exists.
  if (parentPopup.isEmpty() && !journey) MapNavigation::ReopenHome();
}

Task UserPopup::IdentifyUser() {
  // After a failed load the profile is there but not marked as loaded, and no further load need follow.
  co_await Until([this] { return static_cast<bool>(userProfile->UserInfo()); });
  // Has to precede the posts request and `IsOwnPage`, which both depend on the id.
  if (userId.isEmpty()) userId = userProfile->UserId();
  // Not awaited, so the posts load alongside the profile.
  RequestUserPosts(WallPostsDirection::Down);
  // The viewer's page needs no request and shares the profile object that `ChangeOwnCount` edits.
  if (IsOwnPage()) co_return SetupProfileData(userProfile->UserInfo());

  const auto profile = co_await Get(getFriendsDataRequest).With("userId", userId).As<UserProfileData>();
  if (profile) co_return SetupProfileData(*profile);
  uiSystem->ShowMessage("Cannot get data for this user");
  Close();
}

void UserPopup::SetupProfileData(Ref<UserProfileData> profile) {
  friendData = profile;
  // A user with a blank name and the handle "ann" appears as "@ann" in both labels.
  profileName->SetText(IsBlank(profile->name) ? "@" + profile->handle : profile->name);
  userName->SetText("@" + profile->handle);
  friendCount->SetText(ToText(profile->friendsCount));
  postCount->SetText(ToText(profile->totalPosts));
  userProfileImage->Load(profile->profilePicture);
  for (QQuickItem* control : userControls) control->setEnabled(true);
  SetProfileButton(IsOwnPage(), *profile);
}

// The cases on another user's page: a friend gets the friend block and the more button, a sent
// request only the pending mark, anyone else the add and more buttons. A blocked user gets just
// the unblock button, whatever the friendship status says.
void UserPopup::SetProfileButton(bool own, const UserProfileData& profile) {
  const bool blocked = userProfile->UserIsBlocked(profile.id);
  const bool reachable = !own && !blocked;
  const bool pending = reachable && profile.friendshipStatus == UserFriendshipStatus::FriendRequestSent;
  itsMyFriend = reachable && profile.friendshipStatus == UserFriendshipStatus::Friends;
  Objects::SetActive(ownPageObjects, own);
  Objects::SetActive(buttonAddFriend, reachable && !itsMyFriend && !pending);
  Objects::SetActive(buttonRequestPending, pending);
  Objects::SetActive(buttonFriendBlock, itsMyFriend);
  Objects::SetActive(buttonProfileMore, reachable && !pending);
  Objects::SetActive(buttonUnblockUser, blocked);
}

void UserPopup::OnProfileUpdated() {
  if (!IsOwnPage()) return;
  // The update may have brought a new profile object, so the posts are pointed at it before the
  // list redraws them.
  for (const auto& post : Posts()) post->userInfo = userProfile->UserInfo();
  scrollRectPosts->ReloadData(true);
  SetupProfileData(userProfile->UserInfo());
}

EventTable UserPopup::Events() {
  EventTable events;
  events.On(INCREMENT_ACTUAL_FRIENDS, [this] { ChangeOwnCount(&UserProfileData::friendsCount, 1); })
      .On(DECREMENT_ACTUAL_FRIENDS, [this] { ChangeOwnCount(&UserProfileData::friendsCount, -1); })
      .On(PostEvents::DECREMENT_POST_COUNT, [this] { ChangeOwnCount(&UserProfileData::totalPosts, -1); })
      .On<FriendsOptionsArgs>(EVENT_FRIEND_UNFRIEND, [this](const FriendsOptionsArgs& unfriended) {
        // The status is already `None` by now, so the add button comes back; the event then
        // travels on to this page's own opener.
        SetProfileButton(false, *unfriended.user);
        SendEvent(EVENT_FRIEND_UNFRIEND, unfriended);
      });
  BindPostsEvents(events);
  return events;
}

void UserPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

// Changes the viewer's profile, which must be loaded, whoever's page this is. If a viewer with 5
// friends gains one while on the page of somebody with 12, the viewer's count becomes 6 and the
// page still shows 12.
void UserPopup::ChangeOwnCount(int UserProfileData::*count, int change) {
  (*userProfile->UserInfo()).*count += change;
  if (IsOwnPage()) SetupProfileData(userProfile->UserInfo());
}

Task UserPopup::SendFriendRequest() {
  const auto busy = uiSystem->Busy();
  if (!co_await Post(sendAddFriendRequest).With("userId", userId).Send())
    co_return uiSystem->ShowMessage("Cannot Send Request Now");
  // The page then shows what it would show if it were loaded now.
  friendData->friendshipStatus = UserFriendshipStatus::FriendRequestSent;
  SetProfileButton(false, *friendData);
}

Task UserPopup::Unblock() {
  const auto busy = uiSystem->Busy();
  const auto reply = co_await Delete(unblockUserRequest).With("userId", userId).Send();
  if (reply) userProfile->UnblockUser(userId);
  uiSystem->ShowMessage(reply ? "Unblocking user is successfull" : "Unblocking user is failed");
  // Either outcome leaves the page, so its buttons need no refresh.
  uiSystem->CloseAllOpenedPopupsExceptHome(false, false);
}

// `itsMyFriend` decides whether the menu offers to unfriend, so it has to match the buttons last
// set.
void UserPopup::OnPressedMore() { OpenAndListen(FriendOptionsPopupArgs{friendData, itsMyFriend}, true); }

void UserPopup::OnPressedOpenUserProfileEditor() { OpenAndListen(POPUP_NAME_USER_PROFILE_EDITOR, true); }

void UserPopup::OnPressedOpenFriendsListPopup() { OpenAndListen(FriendsListArgs{.user = friendData}, false); }

void UserPopup::OnPressedSuggestedFriendsListPopup() { uiSystem->Open(SuggestedFriendsArgs{.listener = this}, true); }

void UserPopup::OnPressedPhoto() {
  // Without a loaded picture the press does nothing.
  if (!userProfileImage->IsEmpty()) uiSystem->Open(PreviewImageArgs{.image = userProfileImage->Texture()});
}

void UserPopup::OnPressedShare() { ShareProfile(friendData); }

std::optional<JsonValue::Object> UserPopup::UsageEventProperties(const QString&) const {
  return ProfileShareEvent(friendData);
}

QML_TYPE(UserPopup)
#include "moc_user_popup.cpp"
