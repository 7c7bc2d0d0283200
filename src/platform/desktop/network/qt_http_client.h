#pragma once

#include <QNetworkAccessManager>

#include "platform/http_client.h"

/// HTTP through Qt Network.
class QtHttpClient : public IHttpClient {
 public:
  explicit QtHttpClient(const QString& userAgent) : userAgent(userAgent.toUtf8()) {}

  HttpHandle Send(HttpRequest request, Callback callback) override;

 private:
  QNetworkReply* Start(const HttpRequest& request);
  void Deliver(Callback callback, HttpResponse response);

  QByteArray userAgent;
  QNetworkAccessManager manager;
  /// Qt opens at most six connections to a server for each manager, so files that a server holds up would
  /// otherwise take them all.
  QNetworkAccessManager downloads;
};
