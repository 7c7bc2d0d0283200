#pragma once

#include <QDateTime>
#include <QString>

#include "core/data/enums.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// A member of a community.
struct CommunityMemberData {
  QString userId;
  QString invitedBy;
  /// "Admin" or "DefaultUser".
  QString memberType;
  QString userName;
  QString profilePicture;
  QString handle;
  QString notification;

  RECORD(CommunityMemberData, userId, invitedBy, memberType, userName, profilePicture, handle, notification)
};

/// A request to join a community.
struct CommunityPendingMemberData {
  /// The ordinary member that the requester becomes.
  Ref<CommunityMemberData> ToCommunityMemberData(const QString& invitedBy) const;

  QString handle;
  QString id;
  QString partitionKey;
  QString communityId;
  QString userId;
  QString userName;
  QString userProfilePicture;

  RECORD(CommunityPendingMemberData, handle, id, partitionKey, communityId, userId, userName, userProfilePicture)
};

/// A circle of a community's members.
struct CommunityCircleData {
  QString communityCircleId;
  QString communityId;
  QString title;
  QString description;
  QString icon;
  CommunityCircleType circleType = CommunityCircleType::CustomizedList;
  CommunityCirclePrivacy circlePrivacy = CommunityCirclePrivacy::AdminsOnly;
  int numOfMembers = 0;
  List<Ref<CommunityMemberData>> members;

  RECORD(CommunityCircleData, communityCircleId, communityId, title, description, icon, circleType, circlePrivacy,
         numOfMembers, members)
};

/// One circle with its creator, as the server answers for it.
struct CommunityCircleMemberData {
  QString byUserId;
  QString title;
  QString communityId;
  QString communityCircleId;
  QString description;
  QDateTime creationDate;
  QString icon;
  CommunityCircleType circleType = CommunityCircleType::CustomizedList;
  CommunityCirclePrivacy circlePrivacy = CommunityCirclePrivacy::AdminsOnly;
  int numOfMembers = 0;
  List<Ref<CommunityMemberData>> members;

  RECORD(CommunityCircleMemberData, byUserId, title, communityId, communityCircleId, description, creationDate, icon,
         circleType, circlePrivacy, numOfMembers, members)
};

/// The body that creates or changes a circle.
struct CommunityCircleRequestData {
  CommunityCircleRequestData() = default;
  explicit CommunityCircleRequestData(const CommunityCircleData& circle);

  QString title;
  QString description;
  QString icon;
  CommunityCirclePrivacy circlePrivacy = CommunityCirclePrivacy::AdminsOnly;
  List<QString> members;

  RECORD(CommunityCircleRequestData, title, description, icon, circlePrivacy, members)
};

/// News about several members.
struct CommunityMultipleMembersArgs {
  List<Ref<CommunityMemberData>> communityMembers;
};

/// News about a circle.
struct CommunityCircleArgs {
  Ref<CommunityCircleData> circleData;
};
