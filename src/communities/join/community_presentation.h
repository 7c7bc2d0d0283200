#pragma once

#include "communities/common/community_popup.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// The base of the screens that present a community under its banner and lead on to its home. Arguments: [community].
class CommunityPresentation : public CommunityPopup {
  Q_OBJECT
  FIELD(UrlImage*, communityImage)
  FIELD(Label*, communityTitle)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OpenCommunityHome();
};
