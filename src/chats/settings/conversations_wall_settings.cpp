/*
 * Shows a chat's settings and turns what the user does into requests. Setup fills the screen from
 * the chat it was opened with; the press handlers open other screens or ask for confirmation, and
 * the results come back through OnEvent or a callback. Changes are sent as detached tasks with an
 * Errand, which holds the shared member list and weak links to screen and listener, so an answer
 * can still be handled once the screen has gone. A new location arrives as an event and is only
 * taken over and passed on.
 */
#include "chats/settings/conversations_wall_settings.h"

#include "chats/settings/chat_invitation.h"
#include "core/events/friends_selected_args.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/notices.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/records/chats_screens.h"
#include "engine/text/format.h"
#include "platform/device.h"
#include "ui/rows/user_popup_friends_item.h"

namespace {
constexpr char VIEW_PROFILE[] = "VIEW PROFILE";
constexpr char REMOVE[] = "REMOVE";
}  // namespace

void ConversationsWallSettings::Setup(const Args& args) {
  const auto opened = args.Opened<ConversationsWallSettingsArgs>();
  wallData = opened.wall;
  conversationData = opened.chat;
  isOwnerMode = opened.isOwner;
  // Errands share this list through the Ref, so an answered member request changes the same list
  // that ShowMembers draws.
  newUsersList = MakeRef(conversationData->users);
  // The code that follows reads user->id without a test, so null entries have to go first.
  newUsersList->Remove(nullptr);
  ShowMembers();

  Objects::SetActive<QQuickItem>({addFriendButton, deleteWallButton}, isOwnerMode);
  wallLocationBtn->SetInteractable(isOwnerMode);
  titleInputField->SetInteractable(isOwnerMode);
  titleInputField->SetText(conversationData->title);
  locationText->SetText(conversationData->locationName);
  // On means muted, the reverse of notificationsOn. Setting it without notifying keeps the stored
  // state from counting as a press by the user.
  muteNotificationToggle->SetIsOnWithoutNotify(!conversationData->notificationsOn);
  ShowInvitation();
}

void ConversationsWallSettings::ShowMembers() {
  Objects::RemoveChildren(friendsContentParent);
  for (const auto& user : *newUsersList) {
    const bool isCreator = user->id == conversationData->creatorId;
    auto* row = Objects::Instantiate<UserPopupFriendsItem>(memberRowTemplate, friendsContentParent);
    row->Setup(false, user, UserPopupFriendsItem::ViewType::Titled, isCreator ? "CREATOR" : "");
    row->SetOneListener(this);
    // Puts the creator on top, wherever they stand in the list.
    if (isCreator) row->Rect().SetAsFirstSibling();
  }
}

void ConversationsWallSettings::ShowInvitation() {
  const bool hasLink = isOwnerMode && !IsBlank(conversationData->linkJoinPassword);
  invitePanel->setVisible(hasLink);
  if (hasLink) invitationLink->SetText(ChatInvitationLink(*conversationData));
}

void ConversationsWallSettings::Close() {
  // A second call must not send the title twice.
  if (IsClosing()) return;
  UIPopupBase::Close();
  if (conversationData && titleInputField->Text() != conversationData->title) {
    // The errand is made while the screen still exists, since Rename reads its request asset from
    // there before it waits.
    Detach(Rename(NewErrand(), titleInputField->Text()));
  }
}

void ConversationsWallSettings::OnEvent(QObject*, const QString& evName, const Arg& args) {
  if (evName == UserPopupFriendsItem::EVENT_SHOW_FRIEND_PROFILE) {
    Run(OfferMemberActions(args.Get<FriendItemArgs>().value().user));
  } else if (evName == FriendsSelectedArgs::EVENT_ON_FINISH_INVITES) {
    OnFriendsPicked(args.Get<FriendsSelectedArgs>().value().friends);
  } else if (evName == ChatEvents::SHOW_CHANGE_LOCATION) {
    Minimize(1, false);
    SendEvent(evName);
  } else if (evName == ChatEvents::HIDE_CHANGE_LOCATION) {
    Maximize();
    SendEvent(evName);
  } else if (evName == ChatEvents::CHANGE_LOCATION) {
    const auto change = args.Get<ChangeLocationArgs>().value();
    // Later errands and the title check in Close work with the chat taken over here.
    conversationData = change.conversationData;
    wallData = change.wallData;
    locationText->SetText(conversationData->locationName);
    SendEvent(evName, args);
  }
}

Task ConversationsWallSettings::OfferMemberActions(Ref<UserProfileData> user) {
  QStringList actions{VIEW_PROFILE};
  if (isOwnerMode && user->id != conversationData->creatorId) actions.append(REMOVE);
  const auto choice =
      co_await Notices::Choose("Choose Your Action", "Plese select one of the following actions", actions);
  // A dialog left without a choice matches neither text, so nothing happens.
  if (choice.ValueOr() == REMOVE) {
    Detach(ChangeMembers(NewErrand(), false, {user}));
  } else if (choice.ValueOr() == VIEW_PROFILE) {
    uiSystem->Open(UserProfileArgs{user->id, Constants::POPUP_NAME_POPUP_PROFILE_FRIENDS_V2});
  }
}

// Compares the picked friends with the members. With members C (the creator), A, B and X, where X
// is no friend, and A and D picked, D is added and B removed; C and X stay.
void ConversationsWallSettings::OnFriendsPicked(const UserList& picked) {
  UserList added = picked;
  added.RemoveIf([this](const auto& user) { return static_cast<bool>(ChatMembers::Find(*newUsersList, user->id)); });
  // The picker lists friends only, so it says nothing about the other members.
  UserList removed = *newUsersList;
  removed.RemoveIf([&](const auto& user) {
    return user->id == conversationData->creatorId || ChatMembers::Find(picked, user->id) ||
           !ChatMembers::Find(Inject<IUserProfile>()->Friends(), user->id);
  });
  // The two lists share no user and an empty one sends nothing, so the answers may come in either
  // order.
  Detach(ChangeMembers(NewErrand(), true, added));
  Detach(ChangeMembers(NewErrand(), false, removed));
}

void ConversationsWallSettings::OnPressAddFriend() {
  // Members who are no friends have no row in the picker, so their ids tick nothing there.
  uiSystem->Open(ConversationsInviteArgs{.listener = this, .tickedIds = ChatMembers::Ids(*newUsersList)});
}

void ConversationsWallSettings::OnPressWallLocation() {
  uiSystem->Open(ConversationsChangeLocationArgs{.listener = this, .wall = wallData, .chat = conversationData}, true);
}

void ConversationsWallSettings::OnPressCopyInvitationLink() {
  Inject<IDevice>()->SetClipboardText(invitationLink->Text());
  uiSystem->ShowMessage("Copied invitation link");
}

void ConversationsWallSettings::OnPressDeleteWall() {
  Notices::Confirm(GenericPopupType::LEAVE_CONVO, "Delete Conversation",
                   "Are you sure you want to permanently remove this conversation?")
      .Then(this, [this](const auto& confirmed) {
        if (confirmed) Detach(DeleteChat(NewErrand()));
      });
}

void ConversationsWallSettings::OnPressRenewLink() {
  Notices::Confirm(
      GenericPopupType::RENEW_CHAT_LINK, "Renew Link",
      "Are you sure you want to renew the invitation link to this chat? The older link will no longer work.")
      .Then(this, [this](const auto& confirmed) {
        if (confirmed) Detach(RenewLink(NewErrand()));
      });
}

void ConversationsWallSettings::SetNotificationToggle(bool muted) { Detach(Mute(NewErrand(), muted)); }

QML_TYPE(ConversationsWallSettings)
#include "moc_conversations_wall_settings.cpp"
