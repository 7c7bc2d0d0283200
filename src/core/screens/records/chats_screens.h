#pragma once

#include "core/data/conversation_data.h"
#include "core/data/geo.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"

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
