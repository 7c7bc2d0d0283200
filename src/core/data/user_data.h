#pragma once

#include <QDateTime>
#include <QString>

#include "core/data/enums.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// A user as others see them: a post's author, a friend, a chat's member.
struct UserProfileData {
  QString id;
  QString name;
  QString profilePicture;
  QString type;
  QString handle;
  bool friendsHidden = false;
  QString joinDate;
  int friendsCount = 0;
  int totalPosts = 0;
  QString gender;
  UserFriendshipStatus friendshipStatus = UserFriendshipStatus::None;

  RECORD(UserProfileData, id, name, profilePicture, type, handle, friendsHidden, joinDate, friendsCount, totalPosts,
         gender, friendshipStatus)
};

/// A tooltip that the server wants shown.
struct CalloutItem {
  /// Type and version, such as "PlusIcon1.5": the name under which it is remembered as shown.
  QString ToString() const;

  double version = 0;
  QString title;
  QString description;
  bool enabled = false;
  QString icon;
  bool countDownEnabled = false;
  QDateTime countdownStartUtc;
  QDateTime countdownEndUtc;
  CalloutItemType calloutType = CalloutItemType::PlusIcon;
  QString additionalData;

  RECORD(CalloutItem, version, title, description, enabled, icon, countDownEnabled, countdownStartUtc, countdownEndUtc,
         calloutType, additionalData)
  NOT_SERIALISABLE
};

/// The signed-in user's own profile.
struct UserSelfProfileData : UserProfileData {
  QString email;
  int incomingFriendRequestsCount = 0;
  QString birthdate;
  bool notifyMeOnFriendRequest = false;
  bool notifyMeOnLikes = false;
  bool notifyMeOnReplies = false;
  bool notifyMeWhenTaggedInMapIcon = false;
  bool mobileIsVerified = false;
  bool liveVideoEnabled = false;
  QString mobileCountryAlpha2Iso;
  QString mobileNumberRaw;
  /// A hashtag for the explore screen to focus on.
  QString CustomExploreText;
  TirvoAnounceType HqIndicatorType = TirvoAnounceType::Hidden;
  List<QString> blockedUserIds;
  /// Not kept in the copy on the device.
  List<Ref<CalloutItem>> callouts;

  DERIVED_RECORD(UserSelfProfileData, UserProfileData, email, incomingFriendRequestsCount, birthdate,
                 notifyMeOnFriendRequest, notifyMeOnLikes, notifyMeOnReplies, notifyMeWhenTaggedInMapIcon,
                 mobileIsVerified, liveVideoEnabled, mobileCountryAlpha2Iso, mobileNumberRaw, CustomExploreText,
                 HqIndicatorType, blockedUserIds, callouts)
};
