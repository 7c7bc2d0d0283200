#pragma once

#include "chats/attachments/chat_location_switch.h"
#include "core/events/event_table.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/input_field.h"
#include "posts/attachments/attachment_carousel.h"
#include "posts/attachments/uploading_send.h"

/// Sends picked media into a chat.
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
  /// What it does with the events that it hears.
  EventTable Events();
  void AddMedia(const PickedMedia& media);
  void KeepLastItem();
  Task Send();

  Ref<ConversationData> conversationData;
  UploadingSend sending;
  bool isAdding = false;
  bool postSent = false;
  EventTable events = Events();
};
