#include "art/encoding.h"

#include <QBuffer>

namespace {

QByteArray Encode(const QImage& image, const char* format, int quality) {
  QBuffer buffer;
  image.save(&buffer, format, quality);
  return buffer.data();
}

}  // namespace

// For PNG a high quality means light, quick compression.
QByteArray EncodePng(const QImage& image) { return Encode(image, "png", 80); }

QByteArray EncodeJpeg(const QImage& image) { return Encode(image, "jpeg", 88); }
