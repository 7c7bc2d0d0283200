#pragma once

#include "core/data/post_data.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "map/kit/map_marker.h"
#include "ui/images/url_image.h"

/// The speech bubble that stands over the wall of the tour's current post.
class UserHighlightsCloud : public Component {
  Q_OBJECT
  FIELD(MapMarker*, marker)
  FIELD(QQuickItem*, bubble)
  FIELD(UrlImage*, userAvatar)
  FIELD(Label*, userName)
  FIELD(Label*, buildingName)
  FIELD(Label*, text)
  OPTIONAL_FIELD(double, maxScale, 1.5)
  /// The height above the ground at which the bubble reaches `maxScale`.
  OPTIONAL_FIELD(double, maxBuildingHeight, 500)

 public:
  /// A post without a position gets no bubble.
  void Setup(const PostData& post);
  void Hide() { marker->Remove(); }

 private:
  void SetScaleFromDistance(double height);
};

/// The notice that there is nothing to tour; the home screen is away while it shows.
class UserHighlightsEmpty : public UIPopupBase {
  Q_OBJECT

 public:
  void Setup(const Args& args) override;

 protected:
  void OnDestroyed() override;
};

/// Where the post's wall stands, if that is known.
std::optional<LatLong> WallPositionOf(const PostData& post);
