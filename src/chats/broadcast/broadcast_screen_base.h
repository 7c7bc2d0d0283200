#pragma once

#include "chats/messages/chat_events.h"
#include "core/events/custom_event.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// What a broadcast and its summary share.
class BroadcastScreenBase : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, nameText)
  FIELD(Label*, titleText)
  FIELD(Label*, locationText)
  FIELD(UrlImage*, profileIcon)

 protected:
  /// Shows the host and the broadcast's title and place.
  template <const char* Id>
  void SetupSubject(const BroadcastRecord<Id>& opened) {
    wallData = opened.wall;
    location = opened.position;
    postData = opened.livePost;
    ShowSubject();
  }
  void ShowSubject();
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
