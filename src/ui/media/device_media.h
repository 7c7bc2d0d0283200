/*
 * Turns each capture or library request into a routine, so the call itself returns no photo or
 * video and the result comes through the events of `IDeviceMedia`. Sharing text needs no routine:
 * `ShareText` builds a request and hands it straight to `Share`. The platform services behind both
 * paths are injected.
 */
#pragma once

#include "engine/scene/component.h"
#include "platform/media_sources.h"
#include "platform/permissions.h"
#include "platform/share_sheet.h"
#include "ui/media/i_device_media.h"

/// Asks for permissions, runs the device's camera, picker and share sheet, and clamps the photos that come back.
class DeviceMedia : public Component, public IDeviceMedia {
  Q_OBJECT

 public:
  void CaptureVideo() override { StartRoutine(RecordVideo()); }
  void CapturePhoto() override { StartRoutine(TakePhoto()); }
  void GetLibraryVideo() override { StartRoutine(PickVideos()); }
  void GetLibraryPhoto(bool multipleFiles) override;

  void ShareScreenshot(const QString& title, const QString& text) override;
  void ShareText(const QString& text) override { Share({.text = text}); }
  void SharePhoto(const QImage& texture, const QString& subject, const QString& message) override;
  void ShareFile(const QString& path, const QString& subject, const QString& message) override;

 private:
  Async<bool> AskFor(Permission permission);
  Task RecordVideo();
  Task TakePhoto();
  Task PickVideos();
  Task PickPhotos();
  // Takes its strings by value, since a coroutine can outlive the call that started it and
  // references could dangle.
  Task CaptureAndShare(QString title, QString text);
  void Share(const ShareRequest& request);

  Inject<IPermissions> permissions;
  Inject<ICameraCapture> camera;
  Inject<IGallery> gallery;
  Inject<IShareSheet> shareSheet;
  bool requestForMultipleFiles = false;
};
