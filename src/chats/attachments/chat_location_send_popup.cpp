/*
 * Sends a location as a chat message with a picture of the map. A press runs TakePictureAndSend,
 * which takes the snapshot and starts Send; that uploads the picture, posts the text with a
 * location tag and tells the listener. Close is the shared way out, for the user and after a sent
 * post.
 */
#include "chats/attachments/chat_location_send_popup.h"

#include "chats/messages/chat_events.h"
#include "chats/messages/chat_requests.h"
#include "chats/messages/chat_tags.h"
#include "core/screens/records/chats_screens.h"
#include "engine/widgets/sprite.h"
#include "posts/post_events.h"

namespace {
constexpr double KEYBOARD_SECONDS = 0.4;
}  // namespace

void ChatLocationSendPopup::Setup(const Args& args) {
  ChatPlacePicker::Setup(args);
  const auto opened = args.Opened<ChatLocationSendArgs>();
  conversationData = opened.chat;
  inputField->SetText(opened.caption);
  SetOneListener(opened.listener);
  // Handles the opening position as if the map had just moved there.
  OnMapChangePosition();
}

void ChatLocationSendPopup::OnPlaceChanged(const Ref<WallData>& wall) {
  if (wall) geoPointData = wall->indicatorPosition;
}

void ChatLocationSendPopup::OnPressSend() {
  // Both are checked because picturing ends as soon as it has started sending; with one check
  // alone, a second press could send twice.
  if (!picturing.IsRunning() && !sending.IsRunning()) picturing = Run(TakePictureAndSend());
}

Task ChatLocationSendPopup::TakePictureAndSend() {
  if (inputField->IsFocused()) {
    // Lives until the end of this block, so it is gone before the snapshot is taken.
    const auto indicator = uiSystem->Uploading();
    inputField->Blur();
    co_await Seconds(KEYBOARD_SECONDS);
  }
  const QImage picture = co_await TakeLocationSnapshot(lastLatLong);
  if (RequireNetwork()) sending.Start(Send(picture.isNull() ? Sprite(locationTexture).Image() : picture));
}

Task ChatLocationSendPopup::Send(QImage picture) {
  const auto ids = co_await Upload(picture);
  if (!ids) co_return uiSystem->ShowMessage(UploadingSend::UPLOAD_FAILED);
  const NewPostBodyData body{
      .text = ChatTags::FromTypedText(inputField->Text()) + ChatTags::LocationSharing(geoPointData),
      .attchmentIds = *ids};
  const auto post = co_await SendUploaded(&sending, ChatMessage(postNewChatRequest, conversationData->id, body));
  // Without a post the popup stays open and keeps the caption, so the user can press send again.
  if (!post) co_return;
  SendEvent(ChatEvents::ON_SEND_LOCATION);
  SendEvent(PostEvents::CREATE_NEW_POST, WallNewPostArgs{post});
  // Must come before Close, which would otherwise hand the sent caption back to the chat.
  postSent = true;
  Close();
}

void ChatLocationSendPopup::Close() {
  // A second call would return the caption and resume the popups again.
  if (IsClosing()) return;
  // A snapshot still awaited would otherwise go on to start sending from a closed popup.
  picturing.Stop();
  ChatPlacePicker::Close();
  if (!postSent) SendEvent(ChatEvents::UPDATE_TEXT, EventTextArgs{inputField->Text()});
  uiSystem->ResumeAllOpenedPopups();
}

QML_TYPE(ChatLocationSendPopup)
#include "moc_chat_location_send_popup.cpp"
