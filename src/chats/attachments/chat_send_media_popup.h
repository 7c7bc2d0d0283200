#pragma once

#include "chats/attachments/chat_location_switch.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "platform/image_tools.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/attachments/uploading_send.h"

/// Photos picked for a message.
struct PhotoEventArgs {
  QString message;
  List<QImage> tex;
  List<ImageProperties> properties;
};

/// Videos picked for a message.
struct VideoEventArgs {
  QString message;
  QStringList paths;
};

/// Sends picked media into a chat. Arguments: [wall, chat, listener, caption, PhotoEventArgs or VideoEventArgs].
class ChatSendMediaPopup : public UIPopupBase, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  FIELD(PathItemAsset*, postNewChatRequest)
  FIELD(InputField*, inputField)
  FIELD(AttachmentCarousel*, carousel)
  FIELD(ChatLocationSwitch*, locationSwitch)

 public:
  void Setup(const Args& args) override;
  /// Hands the caption back to the chat, unless it was sent.
  void Close() override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Q_INVOKABLE void OnPressSend();

 private:
  void AddMedia(const Arg& media);
  void KeepLastItem();
  Task Send();

  Ref<ConversationData> conversationData;
  UploadingSend sending;
  bool isAdding = false;
  bool postSent = false;
};
