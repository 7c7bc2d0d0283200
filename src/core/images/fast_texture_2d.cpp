#include "core/images/fast_texture_2d.h"

#include <QDir>
#include <QImageReader>
#include <QSaveFile>

#include "engine/async/background.h"

namespace {

/// Where the copy of a picture at one size is kept: in a folder for that size beside the picture.
QString CopyPath(const QString& path, QSize size) {
  const QFileInfo file(path);
  return file.dir().filePath(QString("%1x%2/%3").arg(size.width()).arg(size.height()).arg(file.fileName()));
}

void Keep(const QImage& image, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && image.save(&file, "png")) file.commit();
}

}  // namespace

void FastTexture2D::LoadTexture2D() {
  if (IsLoaded() || std::exchange(processing, true)) return;
  InBackground([path = assetPath, size = size, cancelled = cancelled] {
    return *cancelled ? QImage() : DecodeKept(path, size);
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

// A PNG is read whole before it is shrunk, which costs several times what reading the shrunk picture does. So the
// shrunk picture is kept, and read in its place for as long as it is newer than the file.
QImage FastTexture2D::DecodeKept(const QString& path, QSize size) {
  QImageReader original(path);
  original.setDecideFormatFromContent(true);
  if (size.isEmpty() || original.format() != "png") return Decode(path, size);
  const QString copy = CopyPath(path, size);
  if (QFileInfo(copy).lastModified() >= QFileInfo(path).lastModified()) {
    if (QImage kept = Decode(copy); !kept.isNull()) return kept;
  }
  const QSize stored = original.size();
  QImage image = Decode(path, size);
  if (!image.isNull() && image.size() != stored) Keep(image, copy);
  return image;
}

void FastTexture2D::Finish(const QImage& decoded) {
  processing = false;
  texture = decoded;
  if (IsLoaded()) return onLoaded.Raise();
  Log::Warning("Couldn't created bitmap on the native side with path: " + assetPath);
  onFailed.Raise();
}
