/*
 * Declares a popup whose field holds the current link and serves as the source for copying and
 * sharing.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "engine/widgets/input_field.h"

/// A community's invitation link, to copy, share or renew.
class V3CommunityInviteMember : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, getLinkRequest)
  FIELD(PathItemAsset*, postNewLinkRequest)
  FIELD(InputField*, linkInputField)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressCopyLink();
  Q_INVOKABLE void OnPressShare();
  Q_INVOKABLE void OnPressRegenerateLink() { Run(Renew()); }

 private:
  // Takes the request so that loading and renewing share one path.
  Task ShowLink(RequestBuilder request);
  Task Renew();
};
