/*
 * Builds JSON and error responses, and decodes the percent-encoded text of requests. A query is
 * split first and decoded afterwards, so an encoded "&" or "=" stays part of its value.
 */
#include "api/messages.h"

#include <QRegularExpression>

#include "base/errors.h"
#include "base/json.h"

Response Response::Json(const QJsonValue& value) {
  return {.contentType = "application/json", .body = WriteJson(value)};
}

Response Response::Error(int status, const char* text) {
  Response response = Json(QJsonObject{{"error", text}});
  response.status = status;
  return response;
}

QString DecodeValue(const QByteArray& encoded, const QString& name) {
  return DecodeText(QByteArray::fromPercentEncoding(encoded), name);
}

QString DecodeText(QByteArrayView bytes, const QString& name) {
  if (auto text = DecodeUtf8(bytes)) return *text;
  // A name is input too; only one that could be declared is safe to repeat.
  static const QRegularExpression DECLARABLE("^[A-Za-z0-9_]{1,40}$");
  if (!DECLARABLE.match(name).hasMatch()) throw BadRequest("A parameter is not valid UTF-8");
  throw BadRequest(("The field " + name + " is not valid UTF-8").toStdString());
}

Parameters ParseQuery(const QByteArray& query) {
  Parameters parameters;
  for (const QByteArray& pair : query.split('&')) {
    if (pair.isEmpty()) continue;
    const QByteArray name = pair.split('=').first();
    // The name is still unknown here, so a failure gives the general message.
    const QString decodedName = DecodeValue(name, {});
    // The raw name's length finds the value: "a=1=2" gives "a" and "1=2". Without "=" the value's
    // bytes are empty, and a repeated name keeps its last value.
    parameters.insert(decodedName, DecodeValue(pair.mid(name.size() + 1), decodedName));
  }
  return parameters;
}

Parameters ParseQuery(const QUrl& url) { return ParseQuery(url.query(QUrl::FullyEncoded).toLatin1()); }
