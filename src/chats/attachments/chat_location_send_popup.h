#pragma once

#include "chats/messages/chat_place_picker.h"
#include "core/data/conversation_data.h"
#include "engine/widgets/input_field.h"
#include "posts/attachments/uploading_send.h"

/// Sends the place in the middle of the map into a chat, with a picture of it. Opened with `ChatLocationSendArgs`.
class ChatLocationSendPopup : public ChatPlacePicker {
  Q_OBJECT
  FIELD(PathItemAsset*, postNewChatRequest)
  FIELD(InputField*, inputField)
  /// The picture that is sent when the map gives none.
  FIELD(QString, locationTexture)

 public:
  void Setup(const Args& args) override;
  /// Hands the caption back to the chat, unless it was sent, and brings the hidden screens back.
  void Close() override;
  Q_INVOKABLE void OnPressSend();

 protected:
  void OnPlaceChanged(const Ref<WallData>& wall) override;

 private:
  Task TakePictureAndSend();
  Task Send(QImage picture);

  Ref<ConversationData> conversationData;
  /// The position of the last wall found.
  Ref<GeoPointData> geoPointData;
  Routine picturing;
  UploadingSend sending;
  bool postSent = false;
};
