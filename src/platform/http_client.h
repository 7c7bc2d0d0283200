#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

/// What to send. Only http and https addresses are fetched, also after a redirect.
struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;
  HttpHeaders headers;
  QByteArray body;
  /// The longest the whole exchange may take; zero for no limit.
  std::chrono::milliseconds timeout{0};
  /// Takes the body piece by piece as it arrives; the response then holds only what was not handed over.
  std::function<void(const QByteArray&)> onData;
  /// What the log names the request by, in place of its address, whose ids and query may be private:
  /// the path template, such as "/v{version}/Walls/{wallId}".
  QString route;
  /// Called whenever bytes of the exchange move, either way.
  std::function<void()> onProgress;
  /// A file, such as a picture, which goes over connections of its own: however long a server holds files up, they
  /// never keep the requests of the API waiting for a connection.
  bool isDownload = false;
};

/// Why no answer came.
enum class NetworkError { None, Failed, TimedOut, Aborted };

/// How a request ended: with the server's answer, whatever its status, or with a network error.
struct HttpResponse {
  int status = 0;
  QByteArray body;
  HttpHeaders headers;
  NetworkError networkError = NetworkError::None;
  /// Says what went wrong, without the address, which may hold secrets; empty on success.
  QString error;

  static HttpResponse Failure(NetworkError kind, QString error) {
    return {.networkError = kind, .error = std::move(error)};
  }
  static HttpResponse Aborted() { return Failure(NetworkError::Aborted, "Request aborted"); }

  bool IsNetworkError() const { return networkError != NetworkError::None; }
  bool IsAborted() const { return networkError == NetworkError::Aborted; }
  bool IsHttpError() const { return status >= 400; }
  bool IsSuccess() const { return !IsNetworkError() && !IsHttpError(); }
  /// The value of the header `name`, in any case; empty when absent.
  QByteArray Header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
      if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
  }
};

/// A way to abort a request. Dropping the handle changes nothing, and neither does aborting a request that has ended.
class HttpHandle {
 public:
  HttpHandle() = default;
  explicit HttpHandle(std::function<void()> abort) : abort(std::move(abort)) {}

  void Abort() const {
    if (abort) abort();
  }

 private:
  std::function<void()> abort;
};

/// Sends HTTP requests.
class IHttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~IHttpClient() = default;

  /// Calls back once, from the event loop: never inside `Send` or `Abort`, and not once the client is destroyed.
  virtual HttpHandle Send(HttpRequest request, Callback callback) = 0;
};
