#pragma once

#include "core/data/community_data.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_system.h"
#include "engine/scene/component.h"
#include "ui/images/url_image.h"

/// A community's picture, which the user can replace from the camera or the library and then upload.
class CommunityImagePicker : public Component {
  Q_OBJECT
  FIELD(UrlImage*, communityImage)
  FIELD(PathItemAsset*, postCommunityImageRequest)

 public:
  void Show(const QString& url) { communityImage->Load(url); }
  bool HasNewImage() const { return !picked.isNull(); }
  /// Stores the picture's new address in `community`, or tells the user that it failed.
  Async<bool> Upload(Ref<CommunityData> community);
  Q_INVOKABLE void OnPressChangeCommunityImage() { Run(Pick()); }

 private:
  Task Pick();

  Inject<IUISystem> uiSystem;
  QImage picked;
};
