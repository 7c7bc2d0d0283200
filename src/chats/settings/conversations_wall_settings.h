#pragma once

#include "chats/messages/chat_events.h"
#include "chats/messages/chat_members.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

/// A chat's title, place, members and invitation link. Opened with `ConversationsWallSettingsArgs`.
/// Every change that the server accepts is reported to the listener, also when this screen has gone by then.
class ConversationsWallSettings : public UIPopupBase, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, addTitleRequest)
  FIELD(PathItemAsset*, addMuteNotificationRequest)
  FIELD(PathItemAsset*, addUnmuteNotificationRequest)
  FIELD(PathItemAsset*, addMemberRequest)
  FIELD(PathItemAsset*, deleteMemberRequest)
  FIELD(PathItemAsset*, deleteWallRequest)
  FIELD(PathItemAsset*, renewChatLinkRequest)
  FIELD(QQmlComponent*, memberRowTemplate)
  FIELD(QQuickItem*, friendsContentParent)
  FIELD(QQuickItem*, addFriendButton)
  FIELD(QQuickItem*, deleteWallButton)
  FIELD(InputField*, titleInputField)
  FIELD(Label*, locationText)
  FIELD(Button*, wallLocationBtn)
  FIELD(Toggle*, muteNotificationToggle)
  FIELD(Label*, invitationLink)
  FIELD(QQuickItem*, invitePanel)

 public:
  void Setup(const Args& args) override;
  /// Also sends a changed title.
  void Close() override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressAddFriend();
  Q_INVOKABLE void OnPressDeleteWall();
  Q_INVOKABLE void OnPressWallLocation();
  Q_INVOKABLE void OnPressCopyInvitationLink();
  Q_INVOKABLE void OnPressRenewLink();
  Q_INVOKABLE void SetNotificationToggle(bool muted);

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  /// What a request needs once it is answered, without keeping the screen alive.
  struct Errand {
    void Report(const QString& evName, const Arg& args = {}) const;

    Weak<ConversationsWallSettings> screen;
    Weak<ICustomEventListener> listener;
    Ref<UserList> members;
    QString chatId;
  };

  Errand NewErrand() { return {this, listener, newUsersList, conversationData->id}; }
  static Task Rename(Errand errand, QString title);
  static Task Mute(Errand errand, bool muted);
  static Task ChangeMembers(Errand errand, bool isAdd, UserList users);
  static Task DeleteChat(Errand errand);
  static Task RenewLink(Errand errand);

  void ShowMembers();
  void ShowInvitation();
  Task OfferMemberActions(Ref<UserProfileData> user);
  void OnFriendsPicked(const UserList& picked);

  Ref<WallData> wallData;
  Ref<ConversationData> conversationData;
  /// The members, changed only by what the server has accepted.
  Ref<UserList> newUsersList;
  bool isOwnerMode = false;
  EventTable events = Events();
};
