#include "model/media.h"

#include <QSaveFile>

#include "base/secrets.h"

namespace {

constexpr qsizetype LARGEST_IMAGE = 4'000'000;
constexpr qsizetype LARGEST_VIDEO = 100'000'000;

QString Store(const Call& call, const QString& extension, qsizetype largest) {
  if (call.body.isEmpty()) throw BadRequest("The file is empty");
  if (call.body.size() > largest) throw BadRequest("The file is too large");
  const QString name = NewId() + extension;
  QSaveFile file(MediaFolder(call.settings.dataDir) + '/' + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(call.body) != call.body.size() || !file.commit()) {
    throw std::runtime_error("Cannot store an upload: " + file.errorString().toStdString());
  }
  return "/media/" + name;
}

}  // namespace

QString MediaFolder(const QString& dataDir) { return dataDir + "/media"; }

bool LooksLikeVideo(const QByteArray& bytes) { return bytes.mid(4, 4) == "ftyp"; }

Media StoreUpload(const Call& call) {
  if (call.contentType == "video/mp4") return {Store(call, ".mp4", LARGEST_VIDEO), VIDEO};
  const QString path = StoreImage(call);
  return {path, path.endsWith(".gif") ? GIF : PHOTO};
}

QString StoreImage(const Call& call) {
  if (!call.contentType.startsWith("image/")) throw BadRequest("This type of file is not accepted");
  // The app labels every image a JPEG.
  const char* extension = call.body.startsWith("\x89PNG") ? ".png" : call.body.startsWith("GIF8") ? ".gif" : ".jpg";
  return Store(call, extension, LARGEST_IMAGE);
}
