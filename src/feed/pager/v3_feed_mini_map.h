#pragma once

#include "core/data/post_data.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"

/// A post's place as a small card with a pin, which opens the place popup.
class V3FeedMiniMap : public Component {
  Q_OBJECT
  FIELD(Label*, minimapAddressLabel)
  FIELD(Picture*, pinCategoryImage)
  FIELD(Panel*, pinGradient)

 public:
  void Initialize(Ref<PostData> post);
  Q_INVOKABLE void OnMapClick();

 private:
  Ref<PostData> postData;
};
