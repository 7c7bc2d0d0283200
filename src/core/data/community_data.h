#pragma once

#include <QString>

#include "core/data/enums.h"
#include "core/data/geo.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// A kind of experience that a community offers.
struct ExperienceTypeData {
  QString communityExperienceTypeId;
  QString title;
  QString description;
  /// The index of a preset icon, as text.
  QString icon;
  bool isDefault = false;
  QString byUserId;
  QString creationDate;
  QString experienceDateTime;

  RECORD(ExperienceTypeData, communityExperienceTypeId, title, description, icon, isDefault, byUserId, creationDate,
         experienceDateTime)
};

/// A group of people with a home wall.
struct CommunityData {
  QString communityId;
  QString communityHomeId;
  /// Six hexadecimal digits, without the number sign.
  QString color;
  QString title;
  QString communityHandle;
  QString description;
  bool isCurrentUserAdmin = false;
  bool isCurrentUserMember = false;
  QString image;
  bool deleted = false;
  CommunityPrivacy privacy = CommunityPrivacy::Hidden;
  Ref<GeoPointData> geoPoint;
  List<Ref<ExperienceTypeData>> experienceTypes;
  QString homeAddress;
  Ref<GeoPointData> homeGeoPoint;
  QString homeCountry;
  QString homeGeoState;
  QString homeCity;
  QString homeSuburb;

  RECORD(CommunityData, communityId, communityHomeId, color, title, communityHandle, description, isCurrentUserAdmin,
         isCurrentUserMember, image, deleted, privacy, geoPoint, experienceTypes, homeAddress, homeGeoPoint,
         homeCountry, homeGeoState, homeCity, homeSuburb)
};

/// A preset offered when a community is created.
struct SuggestedCommunityData {
  QString title;
  List<Ref<ExperienceTypeData>> experiences;

  RECORD(SuggestedCommunityData, title, experiences)
};

/// The parts of an invitation link.
struct CommunityInvitationData {
  /// The secret of the link: never log it.
  QString handle;
  QString communityId;
  QString byUserId;

  RECORD(CommunityInvitationData, handle, communityId, byUserId)
};

/// News about a community.
struct CommunityArgs {
  Ref<CommunityData> communityData;
};
