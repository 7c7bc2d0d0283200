/*
 * Gathers the picked photos or videos in a carousel and sends them with a caption and an optional
 * position as one chat message. The carousel's items report through OnEvent to the handlers set in
 * Events. Send waits for the uploads, posts, tells the listener and closes; closing without a sent
 * post gives the caption back to the chat.
 */
#include "chats/attachments/chat_send_media_popup.h"

#include "chats/messages/chat_events.h"
#include "chats/messages/chat_requests.h"
#include "chats/messages/chat_tags.h"
#include "posts/post_events.h"

void ChatSendMediaPopup::Setup(const Args& args) {
  const auto sent = args.Opened<ChatSendMediaArgs>();
  conversationData = sent.chat;
  SetOneListener(sent.listener);
  inputField->SetText(sent.caption);
  AddMedia(sent.media);
  // Every video was too large.
  if (carousel->Views().empty()) return Close();
  locationSwitch->onSharingChanged.Subscribe(this, [this] { SendEvent(ChatEvents::SETTING_CHANGED); });
  locationSwitch->Setup(*conversationData, sent.wall->address);
}

void ChatSendMediaPopup::AddMedia(const PickedMedia& media) {
  // Until all items are in, a count of 1 does not mean the last one. Without the flag, a deletion
  // handled meanwhile could lock the first of several items.
  isAdding = true;
  // Set before the first Add, so that events raised while adding reach OnEvent.
  carousel->SetOneListener(this);
  if (const auto* photos = std::get_if<PhotoEventArgs>(&media)) {
    for (int i = 0; i < photos->tex.Count(); ++i)
      carousel->Add(MediaType::Photo, {photos->tex[i], photos->properties[i]});
  }
  if (const auto* videos = std::get_if<VideoEventArgs>(&media)) {
    for (const QString& path : videos->paths) carousel->Add(MediaType::Video, {path});
  }
  isAdding = false;
  KeepLastItem();
}

void ChatSendMediaPopup::KeepLastItem() {
  // Deleting one of two items leaves a count of 1, and the remaining one is locked, so the message
  // keeps an attachment.
  if (!isAdding && carousel->Views().Count() == 1) carousel->Views()[0]->MarkUndeletable();
}

EventTable ChatSendMediaPopup::Events() {
  EventTable events;
  events.On(AttachmentEvents::UPLOAD_LIMIT, [this] { uiSystem->ShowMessage("File size is too large"); })
      .On(AttachmentEvents::DELETE_ME, [this](QObject* sender) {
        carousel->Remove(qobject_cast<PostGraphicItemBase*>(sender));
        KeepLastItem();
      });
  return events;
}

void ChatSendMediaPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void ChatSendMediaPopup::OnPressSend() {
  if (RequireNetwork()) sending.Start(Send());
}

Task ChatSendMediaPopup::Send() {
  const auto ids = co_await WaitForUploads(carousel->Views());
  if (!ids) co_return uiSystem->ShowMessage(UploadingSend::UPLOAD_FAILED);
  // Read after the uploads are done, so a caption or switch changed while waiting still counts.
  // With the switch off, the position is null.
  const NewPostBodyData body{.text = ChatTags::FromTypedText(inputField->Text()),
                             .attchmentIds = *ids,
                             .geoPointTag = locationSwitch->Position()};
  const auto post = co_await SendUploaded(&sending, ChatMessage(postNewChatRequest, conversationData->id, body));
  // Leaves the popup open with its items and caption for another try.
  if (!post) co_return;
  SendEvent(PostEvents::CREATE_NEW_POST, WallNewPostArgs{post});
  // Set first, because Close reads it to decide whether the caption goes back.
  postSent = true;
  Close();
}

void ChatSendMediaPopup::Close() {
  // Keeps a repeated call from sending the caption twice.
  if (IsClosing()) return;
  UIPopupBase::Close();
  if (!postSent) SendEvent(ChatEvents::UPDATE_TEXT, EventTextArgs{inputField->Text()});
}

QML_TYPE(ChatSendMediaPopup)
#include "moc_chat_send_media_popup.cpp"
