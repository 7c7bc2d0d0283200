#pragma once

#include <QStringList>

#include "engine/async/promise.h"

/// The system's camera screen. A request resolves with the file's path, which is empty when the user backed out.
class ICameraCapture {
 public:
  virtual ~ICameraCapture() = default;

  /// The file is a JPEG.
  virtual Promise<QString, QString> TakePicture() = 0;
  virtual Promise<QString, QString> RecordVideo() = 0;
};

enum class GalleryMedia { Images, Videos };

/// The system's picker for the user's photos and videos.
class IGallery {
 public:
  virtual ~IGallery() = default;

  virtual bool CanPickSeveral() const = 0;
  /// Resolves with the paths of the files, which are none when the user backed out.
  virtual Promise<QStringList, QString> Pick(GalleryMedia media, bool several) = 0;
};
