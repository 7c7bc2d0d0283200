/*
 * Shrinks pictures to a byte limit, reads their properties and crops them. To meet the limit, a
 * picture is decoded upright, stripped of metadata, then encoded and scaled down in turns until it
 * fits. A picture that cannot be read stays null through these steps and ends as an empty path.
 */
#include "platform/image_tools.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QMimeDatabase>
#include <array>
#include <cmath>

#include "platform/files.h"

namespace {

constexpr int JPEG_QUALITY = 88;

ImageOrientation OrientationOf(QImageIOHandler::Transformations transformation) {
  // Indexed by Qt's flags: mirror 1, flip 2, quarter turn 4.
  using enum ImageOrientation;
  // The flags add up: 3 is mirror and flip, a half turn, and 7 adds a quarter turn to that, giving
  // `Rotate270`.
  constexpr std::array ORIENTATIONS{Normal,   FlipHorizontal, FlipVertical, Rotate180,
                                    Rotate90, Transverse,     Transpose,    Rotate270};
  return ORIENTATIONS.at(transformation.toInt());
}

/// The pixels alone: Qt would write a picture's comments into the new file.
QImage WithoutMetadata(const QImage& picture) {
  const QImage source =
      picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // The inner image merely borrows the pixels of `source`, so `copy` must take its own before
  // `source` goes. Four bytes a pixel leave no padding between rows, which this constructor relies
  // on.
  QImage bare = QImage(source.constBits(), source.width(), source.height(), source.format()).copy();
  bare.setColorSpace(source.colorSpace());
  return bare;
}

QByteArray Encode(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const bool saved =
      picture.hasAlphaChannel() ? picture.save(&buffer, "PNG") : picture.save(&buffer, "JPEG", JPEG_QUALITY);
  return saved ? bytes : QByteArray();
}

}  // namespace

QString ImageTools::ClampFileSize(const QString& source, const QString& destination, qint64 maxBytes) {
  QImageReader reader(source);
  reader.setDecideFormatFromContent(true);
  // Turns the pixels upright now, because the orientation is lost with the metadata.
  reader.setAutoTransform(true);
  QImage picture = WithoutMetadata(reader.read());
  while (!picture.isNull()) {
    const QByteArray bytes = Encode(picture);
    if (bytes.isEmpty()) break;
    if (bytes.size() <= maxBytes) return Files::Write(destination, bytes) ? destination : QString();

    // A file's size goes roughly with the picture's area.
    const double scale = 0.9 * std::sqrt(static_cast<double>(std::max<qint64>(maxBytes, 0)) / bytes.size());
    // At 4,000,000 bytes with 1,000,000 allowed, the scale is 0.9 * 0.5 = 0.45, and 4000 x 3000
    // becomes 1800 x 1350. The scale stays below 0.9 here, so the loop ends; a limit of zero gives
    // an empty size at once.
    const QSize smaller(static_cast<int>(picture.width() * scale), static_cast<int>(picture.height() * scale));
    if (smaller.isEmpty()) break;
    picture = picture.scaled(smaller, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return {};
}

std::optional<ImageProperties> ImageTools::ReadProperties(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  // The size as stored, before any turn: with `Rotate90`, width and height swap on display.
  const QSize size = reader.size();
  if (!size.isValid()) return std::nullopt;
  return ImageProperties{.width = size.width(),
                         .height = size.height(),
                         .mimeType = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent).name(),
                         .path = path,
                         .orientation = OrientationOf(reader.transformation())};
}

QImage ImageTools::CropToSquare(const QImage& image) {
  // For 1920 x 1080 the side is 1080, cut from 420 pixels in.
  const int side = std::min(image.width(), image.height());
  return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}
