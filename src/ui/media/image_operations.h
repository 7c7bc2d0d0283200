#pragma once

#include <QImage>

#include "engine/async/task.h"

/// A shrunk photo and its file; both are empty after a failure.
struct ClampedImage {
  QImage texture;
  QString path;
};

/// Shrinks the photos that the user takes or picks.
namespace ImageOperations {

/// Re-encodes the photo in at most `maxFileSize` bytes and decodes the result, off the main thread. The file replaces
/// that of the last call with the same `imageCount`.
Async<ClampedImage> LoadImageMaxFileSize(QString imagePath, int maxFileSize, int imageCount);

}  // namespace ImageOperations
