#pragma once

#include "communities/experiences/experience_attendees_request_manager.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"
#include "ui/list/cell.h"

/// The heading over the attendees who gave one answer.
class V3CommunityExperienceAttendeeHeader : public BaseCell {
  Q_OBJECT
  FIELD(Label*, attendeeText)
  FIELD(Label*, attendeeCountText)

 public:
  void Init(PostStatus status, int count);
};

/// The row of one attendee.
class V3CommunityExperienceAttendeeData : public BaseCell {
  Q_OBJECT
  FIELD(Label*, userNameText)
  FIELD(UrlImage*, userImage)

 public:
  void Init(const Ref<AttendeeData>& attendee);
  Q_INVOKABLE void OnProfilePictureClicked();

 private:
  Ref<AttendeeData> attendeeData;
};
