/*
 * Declares the popup's handlers for QML and the private callbacks for the device's answers, which
 * share the opening arguments and the busy guard.
 */
#pragma once

#include "core/screens/records/chats_screens.h"
#include "core/screens/ui_popup_base.h"
#include "ui/media/i_device_media.h"

/// Asks what to attach to a message.
class ChatAttachmentsPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedCamera();
  Q_INVOKABLE void OnPressPhotoFromGallery();
  Q_INVOKABLE void OnPressVideosFromGallery();
  Q_INVOKABLE void OnPressLocation();

 private:
  void OnPhotos(bool success, const List<QImage>& textures, const List<ImageProperties>& properties);
  void OnVideos(bool success, const QStringList& paths);
  void OpenComposer(PickedMedia media);

  Inject<IDeviceMedia> deviceMedia;
  // Kept from Setup on, since the next screen is opened from it only after the user has picked
  // something.
  ChatAttachmentsArgs opened;
  // Spans the time from a press on a library button to its answer.
  ScopeGuard busy;
};
