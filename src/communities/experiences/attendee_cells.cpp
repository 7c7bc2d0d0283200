/*
 * Fills the heading and row cells of the attendee list.
 */
#include "communities/experiences/attendee_cells.h"

#include "posts/post_text.h"

void V3CommunityExperienceAttendeeHeader::Init(PostStatus status, int count) {
  // The enum's name has no space, so this label is written out.
  attendeeText->SetText(status == PostStatus::NotInterested ? QString("Not Interested") : EnumName(status));
  attendeeCountText->SetText(ToText(count));
}

void V3CommunityExperienceAttendeeData::Init(const Ref<AttendeeData>& attendee) {
  // Kept for the click handler, which dereferences it; Init must therefore run before a click.
  attendeeData = attendee;
  userNameText->SetText(attendee->userName);
  userImage->Load(attendee->profilePicture);
}

void V3CommunityExperienceAttendeeData::OnProfilePictureClicked() { ShowUserProfile(attendeeData->userId); }

QML_TYPE(V3CommunityExperienceAttendeeHeader)
QML_TYPE(V3CommunityExperienceAttendeeData)

#include "moc_attendee_cells.cpp"
