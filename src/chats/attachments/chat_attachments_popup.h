#pragma once

#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "ui/media/i_device_media.h"

/// Asks what to attach to a message. Arguments: [wall, chat, listener, the text typed so far].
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
  void OpenComposer(const Arg& media);

  Inject<IDeviceMedia> deviceMedia;
  Arg wallData;
  Arg conversationData;
  QString message;
  ScopeGuard busy;
};
