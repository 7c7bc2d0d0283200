#include "platform/desktop/media/gallery_thumbnail.h"

#include <QImageReader>
#include <QPointer>

#include "engine/async/background.h"

namespace {

/// Enough for a third of a phone's width at three pixels to the point.
constexpr int SIDE_PIXELS = 360;

/// Decodes the least that covers `side` by `side` pixels; a reader shrinks most formats as it decodes.
QImage DecodeCovering(const QString& path, int side) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  if (full.isValid() && std::min(full.width(), full.height()) > side) {
    reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatioByExpanding));
  }
  return reader.read();
}

}  // namespace

void GalleryThumbnail::SetFile(const QString& path) {
  if (path == file) return;
  file = path;
  SetSprite(nullptr);
  emit fileChanged();
  if (path.isEmpty()) return;
  InBackground([path] {
    return DecodeCovering(path, SIDE_PIXELS);
  }).Then(this, [this, path](const Result<QImage>& decoded) {
    if (path == file) SetSprite(decoded.ValueOr());
  });
}

QML_TYPE(GalleryThumbnail)
#include "moc_gallery_thumbnail.cpp"
