#include "model/media.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

#include "base/secrets.h"

namespace {

constexpr qsizetype LARGEST_IMAGE = 4'000'000;
constexpr qsizetype LARGEST_VIDEO = 100'000'000;
constexpr int JPEG_QUALITY = 88;

/// A file as it is kept, with the extension that decides how it is served.
struct Upload {
  QByteArray bytes;
  QString extension;
};

void CheckSize(const Call& call, qsizetype largest) {
  if (call.body.isEmpty()) throw BadRequest("The file is empty");
  if (call.body.size() > largest) throw TooLarge("The file is too large");
}

QString Store(const Call& call, const Upload& upload) {
  const QString name = NewId() + upload.extension;
  QSaveFile file(MediaFolder(call.settings.dataDir) + '/' + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(upload.bytes) != upload.bytes.size() || !file.commit()) {
    throw std::runtime_error("Cannot store an upload: " + file.errorString().toStdString());
  }
  return "/media/" + name;
}

/// The pixels alone, upright: a photo's EXIF tells where it was taken, and Qt would copy its comments.
QImage Bare(const QImage& picture) {
  const QImage source =
      picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  QImage bare = QImage(source.constBits(), source.width(), source.height(), source.format()).copy();
  bare.setColorSpace(source.colorSpace());
  return bare;
}

Upload Encoded(const QImage& picture) {
  Upload upload{{}, picture.hasAlphaChannel() ? ".png" : ".jpg"};
  QBuffer buffer(&upload.bytes);
  const bool saved =
      picture.hasAlphaChannel() ? picture.save(&buffer, "PNG") : picture.save(&buffer, "JPEG", JPEG_QUALITY);
  if (!saved) throw std::runtime_error("Cannot encode a picture");
  return upload;
}

/// Decodes the picture whatever its label says, and writes it anew as the app does its own. A GIF is kept as it
/// came, for its frames; it has no EXIF.
Upload CleanPicture(QByteArray bytes) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  const QByteArray format = reader.format();
  if (format != "jpeg" && format != "png" && format != "gif") throw BadRequest("The file is not a picture");
  const QImage picture = reader.read();
  if (picture.isNull()) throw BadRequest("The file is not a picture");
  if (format == "gif") return {bytes, ".gif"};
  return Encoded(Bare(picture));
}

}  // namespace

QString MediaFolder(const QString& dataDir) { return dataDir + "/media"; }

bool LooksLikeVideo(const QByteArray& bytes) {
  // The boxes at the top of an MP4 file must fill it exactly, the first naming the file type and one holding the index.
  bool indexed = false;
  qint64 at = 0;
  while (at + 8 <= bytes.size()) {
    qint64 size = qFromBigEndian<quint32>(bytes.constData() + at);
    const QByteArray type = bytes.mid(at + 4, 4);
    if (size == 1 && at + 16 <= bytes.size()) size = qFromBigEndian<qint64>(bytes.constData() + at + 8);
    if (size == 0) size = bytes.size() - at;
    if (size < 8 || (at == 0) != (type == "ftyp")) return false;
    indexed = indexed || type == "moov";
    at += size;
  }
  return indexed && at == bytes.size();
}

Media StoreUpload(const Call& call) {
  if (call.contentType != "video/mp4") {
    const QString path = StoreImage(call);
    return {path, path.endsWith(".gif") ? GIF : PHOTO};
  }
  CheckSize(call, LARGEST_VIDEO);
  if (!LooksLikeVideo(call.body)) throw BadRequest("The file is not a video");
  return {Store(call, {call.body, ".mp4"}), VIDEO};
}

QString StoreImage(const Call& call) {
  if (!call.contentType.startsWith("image/")) throw BadRequest("This type of file is not accepted");
  CheckSize(call, LARGEST_IMAGE);
  // The app labels every image a JPEG.
  return Store(call, CleanPicture(call.body));
}
