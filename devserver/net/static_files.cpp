#include "net/static_files.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

#include "model/media.h"

namespace {

const QHash<QString, QByteArray> CONTENT_TYPES = {
    {"jpg", "image/jpeg"}, {"png", "image/png"}, {"gif", "image/gif"}, {"mp4", "video/mp4"}};

/// The whole file, or the one range of bytes that the request names.
Response Send(const Request& request, QIODevice& file, const QByteArray& contentType) {
  static const QRegularExpression pattern(R"(\Abytes=(?:([0-9]{1,18})-([0-9]{0,18})|-([0-9]{1,18}))\z)");
  if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return Response::Error(404, "No such file");
  // A browser must not take an upload for a page, whatever it holds.
  Response response{.contentType = contentType,
                    .headers = {{"Accept-Ranges", "bytes"}, {"X-Content-Type-Options", "nosniff"}}};
  const auto range = pattern.match(request.headers.value("range"));
  const qint64 size = file.size();
  qint64 first = range.captured(1).toLongLong();
  qint64 last = size - 1;
  if (range.capturedLength(2) > 0) last = std::min(last, range.captured(2).toLongLong());
  if (range.capturedLength(3) > 0) first = std::max<qint64>(0, size - range.captured(3).toLongLong());
  if (first > last) return {.status = 416, .headers = {{"Content-Range", "bytes */" + QByteArray::number(size)}}};
  if (range.hasMatch()) {
    response.status = 206;
    response.headers["Content-Range"] = QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1();
  }
  file.seek(first);
  response.body = file.read(last - first + 1);
  return response;
}

Response SendPng(const Request& request, QByteArray png) {
  QBuffer buffer(&png);
  return Send(request, buffer, "image/png");
}

}  // namespace

std::optional<Response> ServeFile(const Request& request, const Settings& settings, const World& world) {
  static const QRegularExpression uploadPath(R"(\A/media(/[0-9a-f-]+\.(jpg|png|gif|mp4))\z)");
  static const QRegularExpression tilePath(R"(\A/tiles/([0-9]{1,2})/([0-9]{1,9})/([0-9]{1,9})\.png\z)");
  if (request.method != "GET" && request.method != "HEAD") return {};
  const QString path = request.url.path();
  if (const auto upload = uploadPath.match(path); upload.hasMatch()) {
    QFile file(MediaFolder(settings.dataDir) + upload.captured(1));
    return Send(request, file, CONTENT_TYPES[upload.captured(2)]);
  }
  if (const auto tile = tilePath.match(path); tile.hasMatch() && world.drawTile) {
    return SendPng(request,
                   world.drawTile(tile.captured(1).toInt(), tile.captured(2).toInt(), tile.captured(3).toInt()));
  }
  if (path == "/profiles/default.png" && world.drawDefaultAvatar) return SendPng(request, world.drawDefaultAvatar());
  return {};
}
