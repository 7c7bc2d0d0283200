#pragma once

#include "core/data/post_data.h"
#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// What a broadcast and its summary share. Arguments: [wall or none, position, live post].
class BroadcastScreenBase : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, nameText)
  FIELD(Label*, titleText)
  FIELD(Label*, locationText)
  FIELD(UrlImage*, profileIcon)

 public:
  /// From the summary to the broadcast under it.
  static constexpr char EVENT_END_CLOSE[] = "EndClose";

  void Setup(const Args& args) override;

 protected:
  /// All zero for a broadcast at a bare map point.
  QString WallId() const;
  void OpenHostProfile();
  /// Flies to the wall and opens it; does nothing without one.
  void ShowWallOnMap();

  Ref<SimpleWallData> wallData;
  LatLongAltitude location;
  Ref<PostData> postData;
  Ref<UserProfileData> userData;
};
