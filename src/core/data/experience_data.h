/*
 * Holds an experience as a value that can be compared, hashed and printed.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include "core/data/geo.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// A community's event, as the map shows it.
struct ExperienceData {
  /// Member by member; `Location` by identity.
  bool operator==(const ExperienceData&) const = default;
  QString ToString() const;

  int Category = 0;
  QString CommunityExperienceTypeIcon;
  QString CommunityExperienceTypeId;
  QString CommunityExperienceTypeTitle;
  QString CommunityId;
  QString CommunityColor;
  QString ContinuationToken;
  QDateTime ExperienceDateTime;
  QString id;
  /// The wall that holds the experience.
  QString ParentId;
  // Two experiences with separate but equal points differ under `==`; `IsSamePlace` compares the
  // coordinates themselves.
  Ref<GeoPointData> Location;
  List<QString> VisibilityCircles;
  List<QString> VisibilityMembers;

  // A new field must be listed here as well, or `ToString` leaves it out, while the defaulted `==`
  // picks it up by itself.
  RECORD(ExperienceData, Category, CommunityExperienceTypeIcon, CommunityExperienceTypeId, CommunityExperienceTypeTitle,
         CommunityId, CommunityColor, ContinuationToken, ExperienceDateTime, id, ParentId, Location, VisibilityCircles,
         VisibilityMembers)
};

// May use only fields that `==` compares, so that equal experiences hash alike.
size_t qHash(const ExperienceData& experience, size_t seed = 0);
