/*
 * Marks the current answer and reports a different one to the listener before closing.
 */
#include "communities/experiences/v3_community_experience_rsvp_popup.h"

#include "core/events/community_events.h"
#include "core/screens/records/communities_screens.h"

void V3CommunityExperienceRSVPPopup::Setup(const Args& args) {
  myPostStatus = args.Opened<CommunityExperienceRSVPArgs>().status;
  if (myPostStatus == PostStatus::Going) goingButton->SetTextColor(selectedColor);
  if (myPostStatus == PostStatus::Interested) interestedButton->SetTextColor(selectedColor);
  if (myPostStatus == PostStatus::NotInterested) notInterestedButton->SetTextColor(selectedColor);
}

void V3CommunityExperienceRSVPPopup::Choose(PostStatus status) {
  // Choosing the same answer again just closes. The closing check keeps a second tap during
  // closing from sending another answer.
  if (status != myPostStatus && !IsClosing()) SendEvent(CommunityEvents::SET_POST_STATUS, PostStatusEventArgs{status});
  Close();
}

QML_TYPE(V3CommunityExperienceRSVPPopup)

#include "moc_v3_community_experience_rsvp_popup.cpp"
