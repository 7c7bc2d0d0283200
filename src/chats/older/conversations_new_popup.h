/*
 * Declares a form whose state outlives a single press: the ticked members and the created chat
 * carry over from one try to the next, while a table of handlers turns the events it hears into
 * changes of that state.
 */
#pragma once

#include "chats/messages/chat_members.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/attachments/uploading_send.h"
#include "ui/media/i_device_media.h"

class UserDataToggle;

/// A form that creates a chat together with its first message. Opened with `ConversationsNewArgs`.
class ConversationsNewPopup : public UIPopupBase, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, addNewConvoRequest)
  FIELD(PathItemAsset*, addNewConvoPostRequest)
  FIELD(Label*, buildingName)
  FIELD(InputField*, titleInput)
  FIELD(InputField*, bodyInput)
  FIELD(AttachmentCarousel*, carousel)
  FIELD(QQmlComponent*, chipTemplate)
  FIELD(QQuickItem*, chipsContent)
  OPTIONAL_FIELD(int, showFriendToggleLimit, 6)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  Q_INVOKABLE void OnPressedFriends();
  Q_INVOKABLE void OnPressedCapturePhoto();
  Q_INVOKABLE void OnPressedLibraryPhoto();
  Q_INVOKABLE void OnPressedChangeLocation() { Minimize(1, false); }
  Q_INVOKABLE void OnPressedContinue();

 private:
  /// What it does with the events that it hears.
  EventTable Events();
  void ShowChips(const UserList& friends, bool isOn);
  void SetMember(bool isMember, const Ref<UserProfileData>& user);
  void AddPhoto(bool success, const QImage& photo, const ImageProperties& properties);
  Task CreateChat();
  Task SendFirstMessage();

  Inject<IDeviceMedia> deviceMedia;
  LatLongAltitude pinPosition;
  // Ids of the ticked friends. The friend picker gets them as its ticks, and CreateChat sends them
  // as members.
  List<QString> conversationUsers;
  // Chips made so far, including hidden ones, searched by friend id before a new one is made.
  List<UserDataToggle*> userFriendsToggles;
  // Null until the server has created the chat; from then on it tells CreateChat to skip that
  // step.
  Ref<ConversationData> conversationData;
  UploadingSend sending;
  // Built along with the object. The handlers capture this and touch the widgets only when an
  // event arrives, not while the table is made.
  EventTable events = Events();
};
