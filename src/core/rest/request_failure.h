#pragma once

#include <QString>

#include "engine/async/promise.h"

struct HttpResponse;

/// Why a request gave no result.
struct RequestFailure {
  enum class Kind {
    /// The server answered with a status of 400 or more.
    Http,
    /// No answer came.
    Network,
    Aborted,
    /// A value was missing or unsafe, so nothing was sent.
    Refused,
    /// The server answered with success, but not with the wanted type.
    Unreadable,
  };

  static RequestFailure From(const HttpResponse& response);

  bool IsHttpError() const { return kind == Kind::Http; }
  bool IsNetworkError() const { return kind == Kind::Network || IsAborted(); }
  bool IsAborted() const { return kind == Kind::Aborted; }
  /// Whether the exchange itself failed, and not the checks before or the reading after it.
  bool IsTransferError() const { return IsHttpError() || IsNetworkError(); }

  /// The status and the server's text, as "404 | text".
  QString Details() const;
  QString ToString() const { return Message; }

  Kind kind = Kind::Network;
  QString Message;
  /// 0 unless it is an HTTP error.
  qint64 StatusCode = 0;
  /// The body of an HTTP error.
  QString ServerText;
};

/// Logs a failure's details as an error and hands it to the crash reporter. An abort is nobody's fault and is skipped.
void ReportFailure(const RequestFailure& failure);

template <class T = QString>
using RequestPromise = Promise<T, RequestFailure>;
template <class T = QString>
using RequestResult = Result<T, RequestFailure>;
