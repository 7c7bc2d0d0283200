#include "chats/attachments/chat_attachments_popup.h"

#include "chats/attachments/chat_send_media_popup.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/chats_screens.h"

void ChatAttachmentsPopup::Setup(const Args& args) {
  wallData = args[0];
  conversationData = args[1];
  SetOneListener(args.Object<ICustomEventListener>(2));
  message = args.Text(3);
}

void ChatAttachmentsPopup::OnPressedCamera() {
  deviceMedia->OnCapturePhoto.Unsubscribe(this);
  deviceMedia->OnCapturePhoto.Once(this, [this](bool success, const QImage& photo, const ImageProperties& properties) {
    OnPhotos(success, {photo}, {properties});
  });
  deviceMedia->CapturePhoto();
}

void ChatAttachmentsPopup::OnPressPhotoFromGallery() {
  busy = uiSystem->Busy();
  deviceMedia->OnGetLibraryPhoto.Once(this, &ChatAttachmentsPopup::OnPhotos);
  deviceMedia->GetLibraryPhoto(true);
}

void ChatAttachmentsPopup::OnPressVideosFromGallery() {
  busy = uiSystem->Busy();
  deviceMedia->OnGetLibraryVideo.Once(this, &ChatAttachmentsPopup::OnVideos);
  deviceMedia->GetLibraryVideo();
}

void ChatAttachmentsPopup::OnPressLocation() {
  uiSystem->HideAllOpenedPopups();
  uiSystem->Open(
      ChatLocationSendArgs{
          .chat = conversationData.Record<ConversationData>(), .caption = message, .listener = listener.Get()},
      true);
  Close();
}

void ChatAttachmentsPopup::OnPhotos(bool success, const List<QImage>& textures,
                                    const List<ImageProperties>& properties) {
  busy.Release();
  success ? OpenComposer(PhotoEventArgs{message, textures, properties}) : uiSystem->ShowMessage("Cannot get photo.");
}

void ChatAttachmentsPopup::OnVideos(bool success, const QStringList& paths) {
  busy.Release();
  success ? OpenComposer(VideoEventArgs{message, paths}) : uiSystem->ShowMessage("Cannot get video.");
}

void ChatAttachmentsPopup::OpenComposer(const Arg& media) {
  uiSystem->ShowPopup(Constants::POPUP_NAME_CHAT_SEND_MEDIA, true,
                      {wallData, conversationData, listener, message, media});
  Close();
}

QML_TYPE(ChatAttachmentsPopup)
#include "moc_chat_attachments_popup.cpp"
