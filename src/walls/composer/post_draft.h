#pragma once

#include "core/data/category_data.h"
#include "core/data/community_data.h"
#include "core/data/new_post_data.h"
#include "core/data/wall_data.h"
#include "core/events/community_events.h"

/// Where a new post goes and of what kind it is: all of it but the text and the attachments.
struct PostDraft {
  /// An ordinary post on a community's home wall.
  bool IsCommunityPost() const { return experienceData && experienceData->isDefault; }
  bool IsExperience() const { return communityData && experienceData && !experienceData->isDefault; }
  /// The all-zero id leaves it to the server to find the wall at `location`.
  QString WallId() const;
  CommunityPostVisibility Visibility() const;
  /// In local time; invalid while none is picked.
  QDateTime ExperienceTime() const;
  NewExperienceBodyData Body(const QString& text, const List<QString>& attachmentIds) const;
  /// Opens the screen on which the sent post can be seen.
  void ShowViewsAfterCreatingPost(const QString& postId) const;

  Ref<SimpleWallData> wallData;
  LatLongAltitude location;
  Ref<PostCategoryData> categoryData;
  Ref<CommunityData> communityData;
  Ref<ExperienceTypeData> experienceData;
  CommunityPostPrivacyArgs privacy;
  bool itsCheckinPost = false;
  bool isOpenedFromCommunityWall = false;
};
