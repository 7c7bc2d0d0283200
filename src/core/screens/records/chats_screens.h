#pragma once

#include "core/data/conversation_data.h"
#include "core/data/geo.h"
#include "core/data/picked_media.h"
#include "core/data/post_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/ui_system.h"
#include "engine/scene/container.h"

/// "V2ConversationsInvitePopup": the user's friends to tick for a chat; the ticked go back to `listener`.
struct ConversationsInviteArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CONVERSATION_INVITE;

  Weak<ICustomEventListener> listener;
  /// Ticked when it opens.
  List<QString> tickedIds;
};

/// "V2ConversationsChangeLocation": moves a chat's pin to the middle of the map, and tells `listener`.
struct ConversationsChangeLocationArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CONVERSATION_LOCTION_CHANGE;

  Weak<ICustomEventListener> listener;
  /// The wall of the chat's place; fetched when it is none or has no position.
  Ref<WallData> wall;
  Ref<ConversationData> chat;
};

/// "V2ChatLocationSend": sends the place in the middle of the map into a chat, with a picture of it.
struct ChatLocationSendArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHAT_SEND_LOCATION;

  Ref<ConversationData> chat;
  QString caption;
  Weak<ICustomEventListener> listener;
};

/// "V2ChatLocationShare": a card over the chat's place on the map, shared as a picture with the invitation link.
struct ChatLocationShareArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHAT_SHARE_LOCATION;

  Ref<ConversationData> chat;
  LatLong place;
};

/// "V2ConversationsWallSettings": a chat's title, place, members and invitation link.
struct ConversationsWallSettingsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CONVERSATION_SETTINGS;

  Ref<WallData> wall;
  Ref<ConversationData> chat;
  /// Whether the user created the chat, and so may change it.
  bool isOwner = false;
};

/// "V2ConversationsNewPopup": a form that creates a chat pin together with its first message.
struct ConversationsNewArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CONVERSATION_NEW;

  /// The place at the point, or none off places.
  Ref<SimpleWallData> wall;
  LatLongAltitude position;
};

/// "V3ConversationsList": the user's chats.
struct ConversationsListArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CONVERSATION_LIST;
};

/// "V2LeftChatNoticePopup": tells that the user is no longer in a chat that has just closed.
struct LeftChatNoticeArgs {
  static constexpr auto ID = Constants::POPUP_LEFT_CHAT_NOTICE_POPUP;
};

/// "V2ConversationsWall": one chat, given by its record, by the wall of its place or by its id.
struct ConversationsWallArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CONVERSATION_WALL;

  /// The wall of the chat's place, or none.
  Ref<WallData> wall;
  Ref<ConversationData> chat;
  /// Read when there is neither chat nor wall.
  QString chatId;
  /// For a chat just created: the picture of its place, which its first message carries.
  std::optional<List<QString>> snapshotIds;
  /// Opens the chat's settings over it.
  bool openSettings = false;
};

/// "V2ChatInviteFriendsPopup": asks a creator who is alone in a chat to invite friends before the chat opens.
struct ChatInviteFriendsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHAT_INVITE_FRIENDS;

  /// What the chat opens with afterwards.
  ConversationsWallArgs chat;
};

/// Opens a chat, or first `ChatInviteFriendsArgs` when its creator is alone in it.
inline void OpenChat(ConversationsWallArgs chat, bool onlyOnce) {
  const Inject<IUISystem> ui;
  if (chat.chat && chat.chat->users.Count() < 2) {
    ui->Open(ChatInviteFriendsArgs{.chat = std::move(chat)}, onlyOnce);
  } else {
    ui->Open(std::move(chat), onlyOnce);
  }
}

/// "V2ChatAttachments": asks what to attach to a message in a chat.
struct ChatAttachmentsArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHAT_ATTACHMENTS;

  Ref<WallData> wall;
  Ref<ConversationData> chat;
  /// Hears the message sent, or the caption handed back.
  Weak<ICustomEventListener> listener;
  /// What was typed so far, the caption of what is attached.
  QString message;
};

/// "V2ChatSendMedia": sends the photos or videos picked into a chat, with a caption.
struct ChatSendMediaArgs {
  static constexpr auto ID = Constants::POPUP_NAME_CHAT_SEND_MEDIA;

  Ref<WallData> wall;
  Ref<ConversationData> chat;
  Weak<ICustomEventListener> listener;
  QString caption;
  PickedMedia media;
};

/// The record of a live broadcast, or of the summary after it.
template <const char* Id>
struct BroadcastRecord {
  static constexpr auto ID = Id;

  /// The wall that it is on, or none at a bare map point.
  Ref<SimpleWallData> wall;
  LatLongAltitude position;
  /// The live post; none for the host before going live.
  Ref<PostData> livePost;
};

/// "V2BroadcastPopup": a live broadcast, the viewer's when it has the live post and else the host's.
using BroadcastArgs = BroadcastRecord<Constants::POPUP_NAME_BROADCAST_POPUP>;
/// "V2BroadcastEndedPopup": the summary that the host sees after a broadcast.
using BroadcastEndedArgs = BroadcastRecord<Constants::POPUP_NAME_BROADCAST_ENDED_POPUP>;
