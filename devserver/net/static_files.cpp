/*
 * Answers GET and HEAD requests for uploads, map tiles and the default avatar. `IsFile` decides by
 * method and path, for the server's admission as well as for `ServeFile`. Uploads are read from
 * the disk and the other pictures drawn on request, but all go through `Send`, which cuts out a
 * range.
 */
#include "net/static_files.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

#include "model/media.h"

namespace {

// The name can hold no slash and no dot but the one before its ending, so it cannot lead out of
// the media folder.
const QRegularExpression UPLOAD_PATH(R"(\A/media(/[0-9a-f-]+\.(jpg|png|gif|mp4))\z)");
// Nine digits at most, so that `toInt` cannot overflow.
const QRegularExpression TILE_PATH(R"(\A/tiles/([0-9]{1,2})/([0-9]{1,9})/([0-9]{1,9})\.png\z)");
const QString DEFAULT_AVATAR_PATH = "/profiles/default.png";

const QHash<QString, QByteArray> CONTENT_TYPES = {
    {"jpg", "image/jpeg"}, {"png", "image/png"}, {"gif", "image/gif"}, {"mp4", "video/mp4"}};

/// The whole file, or the one range of bytes that the request names.
Response Send(const Request& request, QIODevice& file, const QByteArray& contentType) {
  static const QRegularExpression pattern(R"(\Abytes=(?:([0-9]{1,18})-([0-9]{0,18})|-([0-9]{1,18}))\z)");
  // An empty file counts as missing, so `last` below is never negative.
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return Response::Error(404, "No such file");
  // A browser must not take an upload for a page, whatever it holds.
  Response response{.contentType = contentType,
                    .headers = {{"Accept-Ranges", "bytes"}, {"X-Content-Type-Options", "nosniff"}}};
  // Without a match, as for several ranges at once, the captures are empty and the whole file goes
  // out with status 200.
  const auto range = pattern.match(request.headers.value("range"));
  const qint64 size = file.size();
  qint64 first = range.captured(1).toLongLong();
  qint64 last = size - 1;
  // Of 1000 bytes, "bytes=900-2000" gives 900 to 999. So does "bytes=-100", the last hundred, by
  // the next line.
  if (range.capturedLength(2) > 0) last = std::min(last, range.captured(2).toLongLong());
  if (range.capturedLength(3) > 0) first = std::max<qint64>(0, size - range.captured(3).toLongLong());
  // Of 1000 bytes, "bytes=1000-" and "bytes=-0" both start past the end, and "bytes=5-2" ends
  // before it starts.
  if (first > last) return {.status = 416, .headers = {{"Content-Range", "bytes */" + QByteArray::number(size)}}};
  if (range.hasMatch()) {
    response.status = 206;
    response.headers["Content-Range"] = QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1();
  }
  file.seek(first);
  // Read for HEAD as well: the connection leaves the body out but declares its size.
  response.body = file.read(last - first + 1);
  return response;
}

Response SendPng(const Request& request, QByteArray png) {
  QBuffer buffer(&png);
  return Send(request, buffer, "image/png");
}

}  // namespace

bool IsFile(const Request& request) {
  const QString path = request.url.path();
  return (request.method == "GET" || request.method == "HEAD") &&
         (UPLOAD_PATH.match(path).hasMatch() || TILE_PATH.match(path).hasMatch() || path == DEFAULT_AVATAR_PATH);
}

std::optional<Response> ServeFile(const Request& request, const Settings& settings, const World& world) {
  if (!IsFile(request)) return {};
  const QString path = request.url.path();
  if (const auto upload = UPLOAD_PATH.match(path); upload.hasMatch()) {
    QFile file(MediaFolder(settings.dataDir) + upload.captured(1));
    return Send(request, file, CONTENT_TYPES[upload.captured(2)]);
  }
  if (const auto tile = TILE_PATH.match(path); tile.hasMatch() && world.drawTile) {
    return SendPng(request,
                   world.drawTile(tile.captured(1).toInt(), tile.captured(2).toInt(), tile.captured(3).toInt()));
  }
  if (path == DEFAULT_AVATAR_PATH && world.drawDefaultAvatar) return SendPng(request, world.drawDefaultAvatar());
  // A world that cannot draw the picture leaves the request to the backend.
  return {};
}
