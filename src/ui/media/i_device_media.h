#pragma once

#include <QImage>
#include <QStringList>

#include "engine/base/event.h"
#include "engine/base/list.h"
#include "platform/image_tools.h"

/// The camera, the gallery and the share sheet. Subscribe with `Once` before a request: it raises its event one time,
/// success first. Photos arrive shrunk to `Constants::TEXTURE_SIZE_LIMIT` bytes, videos as file paths.
class IDeviceMedia {
 public:
  virtual ~IDeviceMedia() = default;

  virtual void CaptureVideo() = 0;
  virtual void CapturePhoto() = 0;
  virtual void GetLibraryVideo() = 0;
  virtual void GetLibraryPhoto(bool multipleFiles) = 0;

  virtual void ShareScreenshot(const QString& title, const QString& text) = 0;
  virtual void ShareText(const QString& text) = 0;
  virtual void SharePhoto(const QImage& texture, const QString& subject = {}, const QString& message = {}) = 0;
  virtual void ShareFile(const QString& path, const QString& subject = {}, const QString& message = {}) = 0;

  Event<bool, QString> OnCaptureVideo;
  Event<bool, QImage, ImageProperties> OnCapturePhoto;
  Event<bool, QStringList> OnGetLibraryVideo;
  Event<bool, List<QImage>, List<ImageProperties>> OnGetLibraryPhoto;
  /// Whether the user shared; the text is always empty.
  Event<bool, QString> OnShareHandler;
};
