#pragma once

#include <QString>

#include "core/data/enums.h"
#include "core/data/geo.h"
#include "core/data/post_category.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// The body of a new post, comment, reply or chat message.
struct NewPostBodyData {
  QString text;
  PostPrivacyOptions privacyOptions = PostPrivacyOptions::Everyone;
  List<QString> attchmentIds;
  bool checkin = false;
  bool isLiveBroadcast = false;
  PostCategoryType category = PostCategoryType::NotSet;
  /// Goes out as the point 0, 0 when absent.
  Ref<GeoPointData> geoPointTag;

  RECORD(NewPostBodyData, text, privacyOptions, attchmentIds, checkin, isLiveBroadcast, category, geoPointTag)
};

/// The body of a new experience.
struct NewExperienceBodyData : NewPostBodyData {
  /// The `FormatDate` pattern of `experienceDateTime`.
  static constexpr auto DateTimeConvertFormat = "yyyy-MM-ddTHH:mm:sszzz";

  QString experienceTypeId;
  QString experienceDateTime;
  CommunityPostVisibility visibility = CommunityPostVisibility::Everyone;
  List<QString> visibilityMembers;
  List<QString> visibilityCircles;

  DERIVED_RECORD(NewExperienceBodyData, NewPostBodyData, experienceTypeId, experienceDateTime, visibility,
                 visibilityMembers, visibilityCircles)
};
