#pragma once

#include <QString>

#include "core/data/community_data.h"
#include "core/data/conversation_data.h"
#include "core/data/experience_data.h"
#include "core/data/post_category.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

namespace Constants {
/// The most points of interest that a place's header lists.
inline constexpr int POI_SCROLL_ITEM_LIMIT = 10;
}  // namespace Constants

/// A named period in a wall's history.
struct EpisodeData {
  QString id;
  QString title;
  QString startDate;
  QString endDate;
  QString byUserId;
  QString imageUrl;
  QString pinnedPostId;

  RECORD(EpisodeData, id, title, startDate, endDate, byUserId, imageUrl, pinnedPostId)
};

/// The board of one place.
struct SimpleWallData {
  SimpleWallData() = default;
  explicit SimpleWallData(QString id, Ref<GeoPointData> indicatorPosition = {})
      : id(std::move(id)), indicatorPosition(std::move(indicatorPosition)) {}

  QString id;
  QString name;
  QString address;
  QString suburb;
  QString city;
  QString state;
  QString country;
  WallType type = WallType::Public;
  WallStructure wallStructure = WallStructure::CommunityHome;
  Ref<GeoPointData> indicatorPosition;
  /// Who may use the wall when it is restricted.
  List<QString> allowedUsers;
  List<QString> pois;
  List<Ref<EpisodeData>> episodes;
  bool isRestricted = false;
  bool hasEpisodes = false;
  PostCategoryType categories = PostCategoryType::NotSet;

  RECORD(SimpleWallData, id, name, address, suburb, city, state, country, type, wallStructure, indicatorPosition,
         allowedUsers, pois, episodes, isRestricted, hasEpisodes, categories)
};

/// A wall with all that the map and the wall screens show of it.
struct WallData : SimpleWallData {
  using SimpleWallData::SimpleWallData;

  bool IsExperience() const { return static_cast<bool>(experience); }

  bool friendsPosts = false;
  bool highActivity = false;
  bool events = false;
  bool containsLive = false;
  QString postsCount;
  List<QString> friends;
  QString customIndicatorText;
  QString customIndicatorImage;
  bool isLandmark = false;
  List<Ref<ConversationData>> conversations;
  QString communityHomePrivacy;
  /// The community whose home this is, if any.
  Ref<CommunityData> community;
  Ref<ExperienceData> experience;

  DERIVED_RECORD(WallData, SimpleWallData, friendsPosts, highActivity, events, containsLive, postsCount, friends,
                 customIndicatorText, customIndicatorImage, isLandmark, conversations, communityHomePrivacy, community,
                 experience)
};
