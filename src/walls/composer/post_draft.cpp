/*
 * Derives from the chosen wall, community, category and experience type what the server request
 * needs, and what to show after sending. The target wall and the visibility are worked out on
 * demand, so a changed field takes effect at the next call. The experience type decides between
 * the ordinary community post and the experience.
 */
#include "walls/composer/post_draft.h"

#include "core/data/screen_modes.h"
#include "core/helpers/popup_paths.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/screens/records/feed_screens.h"
#include "core/screens/ui_system.h"

QString PostDraft::WallId() const {
  // A community takes precedence, even when a wall is set too.
  if (communityData) return communityData->communityHomeId;
  return wallData ? wallData->id : EMPTY_GUID;
}

CommunityPostVisibility PostDraft::Visibility() const {
  // An explicit restriction stands as chosen. "Everyone" narrows to the members when the community
  // is not public.
  if (privacy.Privacy != CommunityPostVisibility::Everyone) return privacy.Privacy;
  const bool isClosed = communityData && communityData->privacy != CommunityPrivacy::Public;
  return isClosed ? CommunityPostVisibility::CommunityMembers : CommunityPostVisibility::Everyone;
}

QDateTime PostDraft::ExperienceTime() const {
  return experienceData ? ParseDate(experienceData->experienceDateTime).toLocalTime() : QDateTime();
}

NewExperienceBodyData PostDraft::Body(const QString& text, const List<QString>& attachmentIds) const {
  NewExperienceBodyData body;
  body.text = text;
  body.attchmentIds = attachmentIds;
  body.checkin = itsCheckinPost;
  // Outside a community post the category is read, so `categoryData` must be set by then.
  body.category = IsCommunityPost() ? PostCategoryType::None : categoryData->category;
  body.experienceTypeId = IsExperience() ? experienceData->communityExperienceTypeId : "";
  const QDateTime time = ExperienceTime();
  // The field is filled for ordinary posts too: without a picked time it holds the current one.
  body.experienceDateTime =
      FormatDate(time.isValid() ? time : Time::Now(), NewExperienceBodyData::DateTimeConvertFormat);
  body.visibility = Visibility();
  body.visibilityCircles = privacy.SpecificCircles;
  return body;
}

void PostDraft::ShowViewsAfterCreatingPost(const QString& postId) const {
  // That wall is where the user came from, so no other screen is opened.
  if (isOpenedFromCommunityWall) return;
  if (IsCommunityPost()) {
    const Inject<IUISystem> uiSystem;
    uiSystem->CloseAllOpenedPopupsExceptHome(false, false);
    uiSystem->Open(LocationArgs{.wallId = WallId(), .page = BlockType::Wall}, true);
    return;
  }
  // With neither community nor wall, the location has to identify the wall.
  const Inject<WallPostsRequestSystem> walls;
  (communityData || wallData ? walls->RequestWallData(WallId()) : walls->RequestWallData(location))
      .OverrideFeedViewArgs(postId, postId);
}
