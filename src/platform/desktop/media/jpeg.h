#pragma once

#include <QBuffer>
#include <QImage>

/// The picture as the bytes of a JPEG file; `quality` runs from 0 to 100.
inline QByteArray EncodeJpeg(const QImage& picture, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  picture.save(&buffer, "JPEG", quality);
  return bytes;
}

/// The picture, made smaller if a side of it is longer than `longestSide`.
inline QImage FitWithin(const QImage& picture, int longestSide) {
  if (std::max(picture.width(), picture.height()) <= longestSide) return picture;
  return picture.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
