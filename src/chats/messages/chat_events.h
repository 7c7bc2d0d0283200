#pragma once

#include "core/data/conversation_data.h"
#include "core/data/wall_data.h"

/// What the screens around a chat tell the chat view.
namespace ChatEvents {
inline constexpr char UPDATE_TEXT[] = "UpdateText";
inline constexpr char ON_SEND_LOCATION[] = "eventOnSendLocation";
inline constexpr char MEMBER_UPDATED[] = "memberUpdated";
inline constexpr char CHANGE_LOCATION[] = "ChangeLocation";
inline constexpr char SHOW_CHANGE_LOCATION[] = "ShowChangeLocation";
inline constexpr char HIDE_CHANGE_LOCATION[] = "HideChangeLocation";
inline constexpr char TITLE_CHANGED[] = "titleChanged";
inline constexpr char MUTED[] = "muteNotif";
inline constexpr char UNMUTED[] = "unmuteNotif";
inline constexpr char SETTING_CHANGED[] = "WallSettingChanged";
inline constexpr char CONVERSATION_DATA_CHANGED[] = "WallConversationDataChanged";
inline constexpr char WALL_DELETED[] = "wallDeleted";
}  // namespace ChatEvents

/// What a person's row in an older chat screen sends, with a `MembersArgs`.
namespace FriendBlockEvents {
inline constexpr char ADD_FRIEND[] = "addFriend";
inline constexpr char INVITE_FRIEND[] = "inviteFriend";
inline constexpr char REMOVE_FRIEND[] = "removeFriend";
}  // namespace FriendBlockEvents

/// What a chat's row in an older chat list sends, with a `ConversationEventArgs`.
namespace ConversationBlockEvents {
inline constexpr char PIN_EVENT[] = "OnPressedPin";
inline constexpr char EXIT_EVENT[] = "OnPressedExit";
inline constexpr char MUTE_EVENT[] = "OnPressedMute";
}  // namespace ConversationBlockEvents

/// What a broadcast hears from its confirmation and its summary, and tells its listener.
namespace BroadcastEvents {
/// The labels of the confirmation's buttons, which it sends as events.
inline constexpr char GO_LIVE[] = "GO LIVE";
inline constexpr char END_LIVE[] = "END LIVE";
/// From the summary to the broadcast under it.
inline constexpr char END_CLOSE[] = "EndClose";
/// To the broadcast's listener, once it is live.
inline constexpr char START_BROADCAST[] = "StartBroadcast";
}  // namespace BroadcastEvents

/// A new title, or the members after some were added or removed.
struct WallSettingArgs {
  QString title;
  List<Ref<UserProfileData>> users;
  List<QString> usersIds;
  bool isAdd = false;
  List<QString> addedRemovedMemberIds;
};

/// A chat after its pin was moved, with its new place and the picture of that.
struct ChangeLocationArgs {
  Ref<ConversationData> conversationData;
  Ref<WallData> wallData;
  List<QString> attachmentIds;
};

/// A newer record of the chat.
struct ConversationDataArgs {
  Ref<ConversationData> conversationData;
};

/// A caption that goes back into the chat's input.
struct EventTextArgs {
  QString text;
};
