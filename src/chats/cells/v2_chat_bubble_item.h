#pragma once

#include "chats/cells/chat_place_item.h"
#include "chats/cells/message_preview.h"
#include "chats/cells/v2_chat_bubble_appearance_controller.h"
#include "core/events/event_table.h"
#include "ui/images/url_image.h"

/// The speech bubble of an ordinary message. It tells its listener when a video of the message plays or stops.
class V2ChatBubbleItem : public ChatPlaceItem, public ICustomEventSender {
  Q_OBJECT
  FIELD(V2ChatBubbleAppearanceController*, chatBubbleAppearanceController)
  FIELD(MessagePreview*, preview)
  FIELD(UrlImage*, profilePictureImage)
  FIELD(Label*, usernameText)
  FIELD(Label*, chatText)
  FIELD(Label*, postAddressText)
  FIELD(QQuickItem*, postAddressPin)
  FIELD(Label*, locationSharingAddressText)
  FIELD(QQuickItem*, moreAttachmentsPanel)

 public:
  /// `wall` is that of the chat's place.
  void SetPostData(const Ref<PostData>& post, const Ref<SimpleWallData>& wall);
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressedOpenUserProfile() { OpenProfile(postData->userInfo); }
  Q_INVOKABLE void OnPressHyperlink(const QString& info);

 protected:
  void OnCreated() override;
  void ShowAddress(const QString& address) override;

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  void ShowAuthor(const Ref<UserProfileData>& author);
  void ShowLocationLine(const Ref<SimpleWallData>& chatWall);
  /// Where the message says it is, whatever wall lies there.
  Ref<GeoPointData> OwnPosition() const;

  Ref<GeoPointData> clickingGeoPointDataToUse;
  bool isLocationSharing = false;
  EventTable events = Events();
};
