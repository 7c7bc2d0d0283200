#pragma once

#include <QImage>
#include <QString>
#include <optional>

enum class ImageOrientation {
  Unknown = -1,
  Normal,
  Rotate90,
  Rotate180,
  Rotate270,
  FlipHorizontal,
  Transpose,
  FlipVertical,
  Transverse
};

/// What an image file says of itself.
struct ImageProperties {
  int width = 0;
  int height = 0;
  QString mimeType;
  QString path;
  ImageOrientation orientation = ImageOrientation::Unknown;
};

/// Work on images and their files; safe on any thread.
struct ImageTools {
  /// Writes the picture at `source` to `destination` upright, without its metadata and in at most `maxBytes`, as JPEG
  /// or, when it has transparency, as PNG. Returns `destination`, or an empty text on a failure. Slow for large photos.
  static QString ClampFileSize(const QString& source, const QString& destination, qint64 maxBytes);
  /// None when the file is absent or not an image.
  static std::optional<ImageProperties> ReadProperties(const QString& path);
  /// The largest square around the centre.
  static QImage CropToSquare(const QImage& image);
};
