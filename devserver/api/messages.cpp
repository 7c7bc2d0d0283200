#include "api/messages.h"

#include "base/json.h"

Response Response::Json(const QJsonValue& value) {
  return {.contentType = "application/json", .body = WriteJson(value)};
}

Response Response::Error(int status, const char* text) {
  Response response = Json(QJsonObject{{"error", text}});
  response.status = status;
  return response;
}

Parameters ParseQuery(const QByteArray& query) {
  Parameters parameters;
  for (const QByteArray& pair : query.split('&')) {
    if (pair.isEmpty()) continue;
    const QByteArray name = pair.split('=').first();
    parameters.insert(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(pair.mid(name.size() + 1)));
  }
  return parameters;
}

Parameters ParseQuery(const QUrl& url) { return ParseQuery(url.query(QUrl::FullyEncoded).toLatin1()); }
