#include "model/media.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include "base/secrets.h"

namespace {

constexpr qsizetype LARGEST_IMAGE = 4'000'000;
constexpr qsizetype LARGEST_VIDEO = 100'000'000;
constexpr int JPEG_QUALITY = 88;
/// The longest side that a JPEG can have.
constexpr int LONGEST_SIDE = 65'500;
/// As many as Qt decodes by default, 256 MB at four bytes a pixel.
constexpr qint64 MOST_PIXELS = 64 * 1024 * 1024;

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

/// Refuses, from its header, a picture that could not be written as a JPEG or whose pixels would fill too much memory.
void CheckDimensions(const QSize& size) {
  if (size.width() > LONGEST_SIDE || size.height() > LONGEST_SIDE)
    throw BadRequest("The file is wider or taller than 65,500 pixels");
  if (qint64(size.width()) * size.height() > MOST_PIXELS) throw BadRequest("The file has more than 64 megapixels");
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
  CheckDimensions(reader.size());
  const QImage picture = reader.read();
  if (picture.isNull()) throw BadRequest("The file is not a picture");
  if (format == "gif") return {bytes, ".gif"};
  return Encoded(Bare(picture));
}

/// The boxes of an MP4 file that hold nothing but boxes, which must fill them exactly in turn.
const QSet<QByteArray> CONTAINERS = {"moov", "trak", "mdia", "minf", "stbl", "dinf", "edts", "mvex"};
/// Deeper than any real file nests; the walk is recursive.
constexpr int DEEPEST_BOX = 8;

/// A box's type, the length of its header and its whole size.
struct Box {
  QByteArray type;
  qsizetype header = 8;
  qsizetype size = 0;
};

/// The box that starts `bytes`, which run to the end of its parent; nothing when it does not fit in them.
std::optional<Box> ReadBox(QByteArrayView bytes) {
  Box box;
  if (bytes.size() < box.header) return {};
  quint64 size = qFromBigEndian<quint32>(bytes.data());
  if (size == 1) {
    box.header = 16;
    if (bytes.size() < box.header) return {};
    size = qFromBigEndian<quint64>(bytes.data() + 8);
  } else if (size == 0) {
    size = bytes.size();
  }
  // Compared unsigned with what is left, so that no size can wrap a position.
  if (size < quint64(box.header) || size > quint64(bytes.size())) return {};
  box.type = bytes.sliced(4, 4).toByteArray();
  box.size = qsizetype(size);
  return box;
}

/// The types of the boxes that fill `bytes` exactly, those in containers checked too; nothing when they do not.
std::optional<QByteArrayList> BoxTypes(QByteArrayView bytes, int depth) {
  if (depth > DEEPEST_BOX) return {};
  QByteArrayList types;
  while (!bytes.isEmpty()) {
    const std::optional<Box> box = ReadBox(bytes);
    if (!box) return {};
    const QByteArrayView content = bytes.sliced(box->header, box->size - box->header);
    if (CONTAINERS.contains(box->type) && !BoxTypes(content, depth + 1)) return {};
    types << box->type;
    bytes = bytes.sliced(box->size);
  }
  return types;
}

}  // namespace

QString MediaFolder(const QString& dataDir) { return dataDir + "/media"; }

bool LooksLikeVideo(const QByteArray& bytes) {
  // The boxes at the top of an MP4 file must fill it exactly, the first naming the file type and one holding the index.
  const auto types = BoxTypes(bytes, 0);
  return types && types->value(0) == "ftyp" && types->count("ftyp") == 1 && types->count("moov") == 1;
}

qsizetype LargestBody(Body body, const QByteArray& contentType) {
  if (body == Body::Text) return Limit::BODY_BYTES;
  return body == Body::Media && contentType == "video/mp4" ? LARGEST_VIDEO : LARGEST_IMAGE;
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
