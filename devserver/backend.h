#pragma once

#include <QDateTime>

#include "api/router.h"
#include "model/media.h"

/// The API over its data folder, without a network. A new folder gets the schema and the world's seed.
class Backend {
 public:
  Backend(Settings settings, World world);

  /// Removes the database and the uploads from a data folder, and nothing else.
  static void Erase(const QString& dataDir);

  /// What a request's head allows before its body is read: the route, the token and the size of the body are checked.
  Admission Admit(const Request& head);
  /// Answers a request in a transaction of its own; a failure becomes an error response. An upload is cleaned here
  /// unless that was done before.
  Response Handle(const Request& request, std::optional<CleanedUpload> cleaned = {});
  /// The same through `reply`, which is called on this thread: at once, or after an upload has been cleaned on another.
  void Answer(const Request& request, std::function<void(const Response&)> reply);
  /// Runs an operation for the caller that `call` names, and throws `ApiError` if it is refused.
  Response Run(const QString& operation, Call call);
  Call NewCall();

  const Settings settings;
  const World world;
  Database db;
  /// Where the server is reached, such as "http://127.0.0.1:8470".
  QString origin;
  /// The time while the clock is stopped.
  QDateTime stoppedClock;
  std::function<void(const Delivery&)> deliver;

 private:
  void CreateIfNew();
  /// Sets the caller from the request's token; 401 without one that the operation needs.
  void Identify(const Operation& operation, const Request& request, Call& call);
  /// 403 for a guest where the operation takes only users.
  void CheckCaller(const Operation& operation, const Call& call);
  Response Run(const Operation& operation, Call& call);

  Router router;
  UploadCleaner cleaner;
};
