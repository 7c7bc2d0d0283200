#pragma once

#include "communities/common/community_popup.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// The base of the screens that present a community under its banner and lead on to its home.
class CommunityPresentation : public CommunityPopup {
  Q_OBJECT
  FIELD(UrlImage*, communityImage)
  FIELD(Label*, communityTitle)

 public:
  Q_INVOKABLE void OpenCommunityHome();

 protected:
  /// Takes the community of the screen's own record, `R`, and shows its banner.
  template <class R>
  void Present(const Args& args) {
    TakeOpened<R>(args);
    communityImage->Load(communityData->image);
  }
};
