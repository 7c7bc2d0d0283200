#include "model/media.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QSaveFile>
#include <QSemaphore>
#include <QSet>
#include <QtEndian>

#include "art/encoding.h"
#include "base/secrets.h"

namespace {

constexpr qsizetype LARGEST_IMAGE = 4'000'000;
constexpr qsizetype LARGEST_VIDEO = 100'000'000;
constexpr int JPEG_QUALITY = 88;
/// The longest side that a JPEG can have.
constexpr int LONGEST_SIDE = 65'500;
/// As many as Qt decodes by default, 128 MiB at four bytes a pixel; also as many as are decoded at once.
constexpr int MOST_PIXELS = 32 * 1024 * 1024;
/// The frames of a GIF together, such as 1,000 of 512 by 512.
constexpr qint64 MOST_FRAME_PIXELS = 256 * 1024 * 1024;
/// Threads that decode pictures, each of which takes a core.
constexpr int DECODING_THREADS = 4;

void CheckSize(const QByteArray& bytes, qsizetype largest) {
  if (bytes.isEmpty()) throw BadRequest("The file is empty");
  if (bytes.size() > largest) throw TooLarge("The file is too large");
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

/// Takes `count` from `pixels`, waiting until they are free, and gives them back with the releaser.
QSemaphoreReleaser Hold(QSemaphore* pixels, int count) {
  if (!pixels) return {};
  pixels->acquire(count);
  return QSemaphoreReleaser(pixels, count);
}

/// Refuses, from its header, a picture that could not be written as a JPEG or whose pixels would fill too much memory.
void CheckDimensions(const QSize& size) {
  if (size.width() > LONGEST_SIDE || size.height() > LONGEST_SIDE)
    throw BadRequest("The file is wider or taller than 65,500 pixels");
  if (qint64(size.width()) * size.height() > MOST_PIXELS) throw BadRequest("The file has more than 32 megapixels");
}

/// A GIF of its frames, their delays and its loop count alone: its comments, its other extensions (XMP may tell where
/// it was made) and whatever follows its end are left behind. Frames are read and written one at a time.
Upload RewriteGif(QImageReader& reader, QSize size) {
  const int frames = reader.imageCount();
  if (qint64(frames) * size.width() * size.height() > MOST_FRAME_PIXELS)
    throw BadRequest("The file has too many frames");
  GifWriter writer(size, reader.loopCount());
  for (int index = 0; index < std::max(frames, 1); ++index) {
    const QImage frame = reader.read();
    // A file cut off keeps the frames before the cut, as viewers show them.
    if (frame.isNull() && index == 0) throw BadRequest("The file is not a picture");
    if (frame.isNull()) break;
    writer.Add(frame, reader.nextImageDelay());
  }
  return {writer.Finish(), ".gif"};
}

/// Decodes the picture whatever its label says, and writes it anew as the app does its own. While it is decoded, its
/// pixels are held from `pixels`, when given.
Upload CleanPicture(QByteArray bytes, QSemaphore* pixels) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  const QByteArray format = reader.format();
  if (format != "jpeg" && format != "png" && format != "gif") throw BadRequest("The file is not a picture");
  const QSize size = reader.size();
  CheckDimensions(size);
  const QSemaphoreReleaser held = Hold(pixels, size.isValid() ? int(size.width() * size.height()) : MOST_PIXELS);
  if (format == "gif") return RewriteGif(reader, size);
  const QImage picture = reader.read();
  if (picture.isNull()) throw BadRequest("The file is not a picture");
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

/// What a video's boxes hold that matters: the first one's type and how many name the file type and the index.
struct BoxCounts {
  QByteArray first;
  int fileTypes = 0;
  int indexes = 0;
};

/// The boxes that fill `bytes` exactly, those in containers checked too; nothing when they do not. Counted, not
/// listed, as a file may hold millions of tiny boxes.
std::optional<BoxCounts> CountBoxes(QByteArrayView bytes, int depth) {
  if (depth > DEEPEST_BOX) return {};
  BoxCounts counts;
  while (!bytes.isEmpty()) {
    const std::optional<Box> box = ReadBox(bytes);
    if (!box) return {};
    const QByteArrayView content = bytes.sliced(box->header, box->size - box->header);
    if (CONTAINERS.contains(box->type) && !CountBoxes(content, depth + 1)) return {};
    if (counts.first.isEmpty()) counts.first = box->type;
    counts.fileTypes += box->type == "ftyp";
    counts.indexes += box->type == "moov";
    bytes = bytes.sliced(box->size);
  }
  return counts;
}

/// The call's body as it is kept, checked now unless that was done beforehand.
Upload Cleaned(const Call& call, Body body) {
  if (!call.cleaned) return CleanUpload(body, call.contentType, call.body);
  if (call.cleaned->failure) std::rethrow_exception(call.cleaned->failure);
  return call.cleaned->upload;
}

}  // namespace

QString MediaFolder(const QString& dataDir) { return dataDir + "/media"; }

bool LooksLikeVideo(const QByteArray& bytes) {
  // The boxes at the top of an MP4 file must fill it exactly, the first naming the file type and one holding the index.
  const auto counts = CountBoxes(bytes, 0);
  return counts && counts->first == "ftyp" && counts->fileTypes == 1 && counts->indexes == 1;
}

qsizetype LargestBody(Body body, const QByteArray& contentType) {
  if (body == Body::Text) return Limit::BODY_BYTES;
  return body == Body::Media && contentType == "video/mp4" ? LARGEST_VIDEO : LARGEST_IMAGE;
}

Upload CleanUpload(Body body, const QByteArray& contentType, const QByteArray& bytes, QSemaphore* pixels) {
  if (body == Body::Media && contentType == "video/mp4") {
    CheckSize(bytes, LARGEST_VIDEO);
    if (!LooksLikeVideo(bytes)) throw BadRequest("The file is not a video");
    return {bytes, ".mp4"};
  }
  if (!contentType.startsWith("image/")) throw BadRequest("This type of file is not accepted");
  CheckSize(bytes, LARGEST_IMAGE);
  // The app labels every image a JPEG.
  return CleanPicture(bytes, pixels);
}

UploadCleaner::UploadCleaner() : pixels(MOST_PIXELS) { threads.setMaxThreadCount(DECODING_THREADS); }

void UploadCleaner::Clean(Body body, const QByteArray& contentType, const QByteArray& bytes,
                          std::function<void(CleanedUpload)> done) {
  threads.start([=, this] {
    CleanedUpload cleaned;
    try {
      cleaned.upload = CleanUpload(body, contentType, bytes, &pixels);
    } catch (...) {
      cleaned.failure = std::current_exception();
    }
    QMetaObject::invokeMethod(
        &asker, [done, cleaned] { done(cleaned); }, Qt::QueuedConnection);
  });
}

Media StoreUpload(const Call& call) {
  const Upload upload = Cleaned(call, Body::Media);
  const MediaType type = upload.extension == ".mp4" ? VIDEO : upload.extension == ".gif" ? GIF : PHOTO;
  return {Store(call, upload), type};
}

QString StoreImage(const Call& call) { return Store(call, Cleaned(call, Body::Picture)); }
