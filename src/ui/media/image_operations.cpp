/*
 * Shrinks one photo file on a background thread and gives back the decoded picture with the path
 * of its file. The destination is chosen before the switch to the background, and a failure of
 * either step ends as an empty `ClampedImage`.
 */
#include "ui/media/image_operations.h"

#include <QDir>

#include "core/images/fast_texture_2d.h"
#include "engine/async/background.h"
#include "engine/scene/container.h"
#include "platform/image_tools.h"
#include "platform/settings.h"

namespace {

QString TemporaryImagePath() {
  const QDir folder(Inject<Settings>()->cacheDir);
  folder.mkpath(".");
  return folder.filePath("__tmpImG");
}

ClampedImage NativeResizeImage(const QString& source, const QString& destination, int maxFileSize) {
  const QString path = ImageTools::ClampFileSize(source, destination, maxFileSize);
  return {path.isEmpty() ? QImage() : FastTexture2D::Decode(path), path};
}

}  // namespace

Async<ClampedImage> ImageOperations::LoadImageMaxFileSize(QString imagePath, int maxFileSize, int imageCount) {
  const QString temporaryPath = TemporaryImagePath();
  // An `imageCount` of 3 writes to `__tmpImG3`, so photos with different counts do not overwrite
  // each other.
  const auto resized = co_await InBackground(
      std::bind_front(NativeResizeImage, imagePath, temporaryPath + QString::number(imageCount), maxFileSize));
  const ClampedImage image = resized.ValueOr();
  for (const QString& line : {image.path, imagePath, temporaryPath}) Log::Info(line);
  // A path whose picture did not decode is dropped too, so the caller gets both or neither.
  if (!image.texture.isNull()) co_return image;
  Log::Warning(resized ? "Cannot read the image " + imagePath : resized.Error());
  co_return {};
}
