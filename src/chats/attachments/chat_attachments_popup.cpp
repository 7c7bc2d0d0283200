/*
 * Lets the user choose a camera photo, library photos, library videos or a location, and passes
 * the choice to the screen that sends it. A media request subscribes for one answer before it asks
 * the device, and the answer arrives in OnPhotos or OnVideos. Success opens the composer with the
 * same chat, caption and listener and closes this popup; failure shows a message and leaves it
 * open.
 */
#include "chats/attachments/chat_attachments_popup.h"

#include "chats/attachments/chat_send_media_popup.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/chats_screens.h"
void ChatAttachmentsPopup::Setup(const Args& args) {
  opened = args.Opened<ChatAttachmentsArgs>();
  SetOneListener(opened.listener);
}

void ChatAttachmentsPopup::OnPressedCamera() {
  // Drops the subscription of an earlier press that got no answer; otherwise one photo would open
  // the composer twice.
  deviceMedia->OnCapturePhoto.Unsubscribe(this);
  deviceMedia->OnCapturePhoto.Once(this, [this](bool success, const QImage& photo, const ImageProperties& properties) {
    OnPhotos(success, {photo}, {properties});
  });
  deviceMedia->CapturePhoto();
}

void ChatAttachmentsPopup::OnPressPhotoFromGallery() {
  // Kept in a member because the answer comes after this method has returned; OnPhotos releases it
  // on success and on failure.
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
  // Hidden before the location popup opens, so that the new one is not among them. That popup
  // resumes them when it closes.
  uiSystem->HideAllOpenedPopups();
  uiSystem->Open(ChatLocationSendArgs{.chat = opened.chat, .caption = opened.message, .listener = listener.Get()},
                 true);
  Close();
}

void ChatAttachmentsPopup::OnPhotos(bool success, const List<QImage>& textures,
                                    const List<ImageProperties>& properties) {
  busy.Release();
  success ? OpenComposer(PhotoEventArgs{textures, properties}) : uiSystem->ShowMessage("Cannot get photo.");
}

void ChatAttachmentsPopup::OnVideos(bool success, const QStringList& paths) {
  busy.Release();
  success ? OpenComposer(VideoEventArgs{paths}) : uiSystem->ShowMessage("Cannot get video.");
}

void ChatAttachmentsPopup::OpenComposer(PickedMedia media) {
  uiSystem->Open(ChatSendMediaArgs{.wall = opened.wall,
                                   .chat = opened.chat,
                                   .listener = listener.Get(),
                                   .caption = opened.message,
                                   .media = std::move(media)},
                 true);
  Close();
}

QML_TYPE(ChatAttachmentsPopup)
#include "moc_chat_attachments_popup.cpp"
