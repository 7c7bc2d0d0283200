#include "core/images/fast_texture_2d.h"

#include <QImageReader>

#include "engine/async/background.h"

void FastTexture2D::LoadTexture2D() {
  if (IsLoaded() || std::exchange(processing, true)) return;
  InBackground([path = assetPath, size = size, cancelled = cancelled] {
    return *cancelled ? QImage() : Decode(path, size);
  }).Then(this, [this](const Result<QImage>& decoded) { Finish(decoded.ValueOr()); });
}

QImage FastTexture2D::Decode(const QString& path, QSize size) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  if (const QSize stored = reader.size(); !size.isEmpty() && !stored.isEmpty()) {
    // The reader scales before it turns the picture upright.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    const QSize covering = stored.scaled(size, Qt::KeepAspectRatioByExpanding);
    if (covering.width() < stored.width()) reader.setScaledSize(covering);
  }
  QImage image = reader.read();
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  return image;
}

void FastTexture2D::Finish(const QImage& decoded) {
  processing = false;
  texture = decoded;
  if (IsLoaded()) return onLoaded.Raise();
  Log::Warning("Couldn't created bitmap on the native side with path: " + assetPath);
  onFailed.Raise();
}
