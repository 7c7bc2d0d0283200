/*
 * Sends requests through Qt Network and hands the result to the callback from the event loop, not
 * from inside Send. Send checks the address, Start builds the Qt request and picks a manager, and
 * one shared closure ends the exchange, be it by completion, timeout or abort through the handle.
 * Whichever comes first takes the callback, and the later ones find it gone.
 */
#include "platform/desktop/network/qt_http_client.h"

#include <QLoggingCategory>
#include <QNetworkReply>
#include <QTimer>

#include "engine/base/log.h"

namespace {

/// Off by default; QT_LOGGING_RULES="tirvo.http.info=true" shows one line a request. Never headers or bodies.
Q_LOGGING_CATEGORY(httpLog, "tirvo.http", QtWarningMsg)

QString Outcome(const HttpResponse& response) {
  switch (response.networkError) {
    case NetworkError::None: return QString::number(response.status);
    case NetworkError::Failed: return "failed";
    case NetworkError::TimedOut: return "timed out";
    case NetworkError::Aborted: return "aborted";
  }
  return {};
}

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

/// Qt repeats a request's headers after a redirect, so credentials would follow it to any host.
QNetworkRequest::RedirectPolicy RedirectPolicyFor(const QNetworkRequest& request) {
  return request.hasRawHeader("Authorization") ? QNetworkRequest::SameOriginRedirectPolicy
                                               : QNetworkRequest::NoLessSafeRedirectPolicy;
}

/// Qt also counts statuses of 400 and more as errors; only those below its "content" range mean a broken exchange.
bool IsBroken(const QNetworkReply& reply, int status) {
  if (reply.error() == QNetworkReply::NoError) return false;
  // A 404 comes with ContentNotFoundError (203), which is not below ContentAccessDenied (201), so
  // it goes on as a response with its body. A connection lost after a 500 has
  // RemoteHostClosedError (2) and is broken. With no answer the status is 0, so whatever the
  // error, it counts as broken.
  return status < 400 || reply.error() < QNetworkReply::ContentAccessDenied;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (IsBroken(reply, status)) {
    return HttpResponse::Failure(NetworkError::Failed, reply.errorString().remove(reply.url().toString()));
  }
  // When onData is set, readyRead has already drained what came earlier, so the body holds only
  // what was left unread.
  HttpResponse response{.status = status, .body = reply.readAll()};
  for (const auto& [name, value] : reply.rawHeaderPairs()) response.headers.emplace_back(name, value);
  if (response.IsHttpError()) {
    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.error = QString("HTTP/1.1 %1 %2").arg(status).arg(reason).trimmed();
  }
  return response;
}

}  // namespace

HttpHandle QtHttpClient::Send(HttpRequest request, Callback callback) {
  if (!IsWebAddress(request.url)) {
    // Queued like other results, so the caller has its handle back before the callback runs.
    Deliver(std::move(callback), HttpResponse::Failure(NetworkError::Failed, "Not an http or https address"));
    return {};
  }

  QNetworkReply* reply = Start(request);
  // The copies of `end` in the finished signal, the timer and the handle share this one callback,
  // so emptying it in one stops the others.
  const auto pending = std::make_shared<Callback>(std::move(callback));
  const QString name = QString::fromLatin1(request.method) + ' ' + request.route;
  const auto end = [this, pending, reply = QPointer(reply), name](HttpResponse response) {
    if (!reply || !*pending) return;
    qCInfo(httpLog).noquote() << name << Outcome(response);
    Deliver(std::exchange(*pending, nullptr), std::move(response));
    // Deleting the reply closes its connection. Aborting it would race the error that Qt's network thread may
    // already have sent it, and Qt warns when a reply gets two.
    reply->disconnect(&manager);
    // `end` may be running inside the reply's own finished signal, where deleting the sender at
    // once would crash.
    reply->deleteLater();
  };
  QObject::connect(reply, &QNetworkReply::finished, &manager, [end, reply] { end(ResponseOf(*reply)); });
  if (request.onData) {
    QObject::connect(reply, &QNetworkReply::readyRead, &manager,
                     [reply, onData = request.onData] { Guarded(onData, reply->readAll()); });
  }
  if (request.onProgress) {
    const auto progress = [onProgress = request.onProgress] { Guarded(onProgress); };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &manager, progress);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &manager, progress);
  }
  if (request.timeout.count() > 0) {
    // Counts from the start of the request, not from the last byte, so a transfer still under way
    // is ended too. The reply is the context, so the timer's call is dropped once the reply is
    // deleted.
    QTimer::singleShot(request.timeout, reply,
                       [end] { end(HttpResponse::Failure(NetworkError::TimedOut, "Request timeout")); });
  }
  return HttpHandle([end] { end(HttpResponse::Aborted()); });
}

QNetworkReply* QtHttpClient::Start(const HttpRequest& request) {
  QNetworkRequest outgoing(request.url);
  outgoing.setRawHeader("User-Agent", userAgent);
  for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name, value);
  // Must follow the headers, since the policy depends on whether Authorization is among them.
  outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, RedirectPolicyFor(outgoing));
  outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

  QNetworkAccessManager& through = request.isDownload ? downloads : manager;
  if (request.method == "GET" && request.body.isEmpty()) return through.get(outgoing);
  if (request.method == "HEAD") return through.head(outgoing);
  return through.sendCustomRequest(outgoing, request.method, request.body);
}

void QtHttpClient::Deliver(Callback callback, HttpResponse response) {
  QMetaObject::invokeMethod(
      &manager, [callback = std::move(callback), response = std::move(response)] { Guarded(callback, response); },
      Qt::QueuedConnection);
}
