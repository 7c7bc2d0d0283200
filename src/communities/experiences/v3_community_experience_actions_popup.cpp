/*
 * Offers actions on one experience, showing buttons by the user's role and authorship. Reporting
 * and deleting run as tasks that wait for the server and then close the popup.
 */
#include "communities/experiences/v3_community_experience_actions_popup.h"

#include "core/screens/notices.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/records/walls_screens.h"
#include "posts/post_report.h"
#include "posts/post_text.h"

void V3CommunityExperienceActionsPopup::Setup(const Args& args) {
  const auto opened = TakeOpened<CommunityExperienceActionsArgs>(args);
  wallData = opened.wall;
  postData = opened.experience;
  experienceData = opened.experienceType;

  Objects::SetActive(editExperience, false);
  // Deleting depends on being an admin of the community and not on having written the post;
  // without a community the button is hidden.
  Objects::SetActive(deleteExperience, communityData && communityData->isCurrentUserAdmin);
  // Users cannot report their own post.
  Objects::SetActive(reportExperience, !IsOwnPost(*postData));
}

void V3CommunityExperienceActionsPopup::DeleteExperience() {
  // The request starts only from the red button's callback; "Keep" has none.
  Notices::Show(this, "Delete Experience?", "This can't be undone.",
                {{NoticeButton::Red, "Delete", [this] { Run(SendDelete()); }}, {NoticeButton::Border, "Keep"}});
}

void V3CommunityExperienceActionsPopup::EditExperience() {
  // A post without a location falls back to a default LatLong instead of dereferencing null.
  const LatLongAltitude position(postData->location ? postData->location->ToLatLong() : LatLong());
  uiSystem->Open(WallPanelNewPostArgs{.wall = wallData,
                                      .position = position,
                                      .community = communityData,
                                      .experienceType = experienceData,
                                      .earlierPost = postData},
                 true);
}

// Keeps the wallId parameter filled when the popup was opened without a wall.
QString V3CommunityExperienceActionsPopup::WallId() const { return wallData ? wallData->id : EMPTY_GUID; }

Task V3CommunityExperienceActionsPopup::SendReport() {
  const bool sent = co_await PostReport::Send(sendReportRequest, WallId(), postData->postId, ReportType::Spam);
  uiSystem->ShowMessage(sent ? "Thank you.\nWe appreciate your feedback" : PostReport::FAILED);
  Close();
}

Task V3CommunityExperienceActionsPopup::SendDelete() {
  const auto deleted = co_await Blocking(
      Delete(deleteExperienceRequest).With("wallId", WallId()).With("postId", postData->postId).Send());
  Close();
  // The popup closes either way, but the others down to home close only after a successful delete.
  if (deleted) uiSystem->CloseAllOpenedPopupsExceptHome(false, false);
}

QML_TYPE(V3CommunityExperienceActionsPopup)

#include "moc_v3_community_experience_actions_popup.cpp"
