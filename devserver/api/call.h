#pragma once

#include "api/messages.h"
#include "api/world.h"
#include "base/database.h"
#include "base/json.h"
#include "base/settings.h"

/// Something to send once its transaction has been committed.
struct Delivery {
  enum class Kind { Console, Push };

  Kind kind;
  QString recipient;
  QString text;
};

/// What an operation takes as its body: JSON or a form, a picture, or a picture or a video.
enum class Body { Text, Picture, Media };

/// A file as it is kept, written anew where it is a picture, with the extension that decides how it is served.
struct Upload {
  QByteArray bytes;
  QString extension;
};

/// An upload checked and written anew before its call, off the thread that answers requests, or why it was refused.
struct CleanedUpload {
  Upload upload;
  std::exception_ptr failure;
};

/// One operation in progress: who calls, with what, and the services that answer.
struct Call {
  Database& db;
  const Settings& settings;
  const World& world;
  QString origin;
  /// Milliseconds since 1970.
  qint64 now;

  QString me;
  /// The sign-in whose access token the caller sent: a family of tokens.
  QString signIn;
  Parameters parameters;
  QByteArray contentType;
  QByteArray body;
  /// The body once checked, where that was done beforehand; otherwise the handler checks it.
  std::optional<CleanedUpload> cleaned;
  QList<Delivery> deliveries;

  /// A parameter of at most `limit` units; longer is a bad request that names it.
  QString Text(const QString& name, qsizetype limit = Limit::OTHER) const;
  bool Flag(const QString& name) const;
  /// A whole number from 0 to `highest`; 0 when absent.
  int Number(const QString& name, int highest) const;
  std::optional<GeoPoint> Point(const QString& name) const;
  /// The box around the four corners; the whole globe without them.
  GeoBox Area() const;
  /// The body read as JSON; too large is refused before reading.
  QJsonValue Json() const;
  Fields Body() const { return Fields(Json()); }

  /// Files are stored by path, so that the data outlives a change of port.
  QString Url(const QString& path) const { return path.isEmpty() ? path : origin + path; }
};
