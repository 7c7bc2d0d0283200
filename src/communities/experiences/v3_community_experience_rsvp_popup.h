/*
 * Sends the three answer buttons through one private method, so that they share the same checks
 * and closing.
 */
#pragma once

#include "core/data/enums.h"
#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/button.h"

/// Lets a member answer an experience; its listener tells the server.
class V3CommunityExperienceRSVPPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(QColor, selectedColor)
  FIELD(Button*, goingButton)
  FIELD(Button*, interestedButton)
  FIELD(Button*, notInterestedButton)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void SetGoing() { Choose(PostStatus::Going); }
  Q_INVOKABLE void SetInterested() { Choose(PostStatus::Interested); }
  Q_INVOKABLE void SetNotInterested() { Choose(PostStatus::NotInterested); }

 private:
  void Choose(PostStatus status);

  // The answer held at opening, which Choose compares with but does not change; Unspecified
  // highlights no button.
  PostStatus myPostStatus = PostStatus::Unspecified;
};
