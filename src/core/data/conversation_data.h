#pragma once

#include <QString>

#include "core/data/geo.h"
#include "core/data/user_data.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// A chat pinned to a place.
struct ConversationData {
  /// Also the wall that holds the chat's messages.
  QString id;
  QString partitionKey;
  QString creatorId;
  List<QString> usersIds;
  List<Ref<UserProfileData>> users;
  QString title;
  QString creationTime;
  QString lastPostTime;
  QString linkJoinPassword;
  QString locationName;
  /// The wall of the chat's place.
  QString wallId;
  bool notificationsOn = false;
  bool locationSharingOn = false;
  qint64 unreadCount = 0;

  RECORD(ConversationData, id, partitionKey, creatorId, usersIds, users, title, creationTime, lastPostTime,
         linkJoinPassword, locationName, wallId, notificationsOn, locationSharingOn, unreadCount)
};

/// The body that creates a chat.
struct ConversationBodyData {
  QString title;
  Ref<GeoPointData> location;
  List<QString> users;

  RECORD(ConversationBodyData, title, location, users)
  WRITTEN_WITH_NULLS
};
