#pragma once

#include <QHash>
#include <QJsonValue>
#include <QUrl>
#include <optional>

/// An HTTP request. Header names are in lower case.
struct Request {
  QByteArray method;
  QUrl url;
  QHash<QByteArray, QByteArray> headers;
  QByteArray body;
};

/// An HTTP response; the default one is "ok" with an empty body.
struct Response {
  int status = 200;
  QByteArray contentType = "text/plain; charset=utf-8";
  QByteArray body;
  QHash<QByteArray, QByteArray> headers;

  static Response Json(const QJsonValue& value);
  static Response Error(int status, const char* text);
};

/// What the head of a request allows before its body is read: the largest body, or a refusal to send at once.
struct Admission {
  qsizetype largestBody = 0;
  std::optional<Response> refusal;
};

using Parameters = QHash<QString, QString>;

/// Percent-decoded UTF-8, or a bad request that names the parameter `name`.
QString DecodeValue(const QByteArray& encoded, const QString& name);
/// The same for UTF-8 that is not percent-encoded.
QString DecodeText(QByteArrayView bytes, const QString& name);
/// Reads "a=1&b=2", decoding percent signs once and leaving "+" alone.
Parameters ParseQuery(const QByteArray& query);
Parameters ParseQuery(const QUrl& url);
