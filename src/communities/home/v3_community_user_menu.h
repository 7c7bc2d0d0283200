#pragma once

#include "core/screens/ui_popup_base.h"
#include "feed/explore/blocks/v3_base_block.h"

/// The user's communities, and the way to find more.
class V3CommunityUserMenu : public UIPopupBase {
  Q_OBJECT
  FIELD(V3BaseBlock*, communitiesBlock)

 public:
  Q_INVOKABLE void OnPressShowNearbyCommunities();

 protected:
  void OnShowingOver() override;
};
