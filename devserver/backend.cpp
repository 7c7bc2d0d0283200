/*
 * Connects incoming requests to the router, the database and the world's seed. Admit judges a
 * request by its head alone. Handle routes it again, builds a Call, sets the caller and passes it
 * to the private Run, which executes the handler in a transaction. Answer puts the cleaning of an
 * upload in front of Handle. Errors leave Admit and Handle as responses, but leave the public Run
 * as exceptions.
 */
#include "backend.h"

#include <QDir>

#include "base/files.h"
#include "model/media.h"
#include "model/tokens.h"
#include "resources/routes.h"
#include "seed/seeder.h"

namespace {

constexpr int SCHEMA_VERSION = 3;

QString DatabasePath(const QString& dataDir) { return dataDir + "/tirvo.db"; }

/// Runs `work`, turning a failure into the error response that the client gets.
template <typename Work>
Response Answered(const Request& request, Work work) {
  // ApiError is a std::exception too, so its handler has to come first; otherwise a 403 would
  // reach the client as a 500.
  try {
    return work();
  } catch (const ApiError& error) {
    return Response::Error(error.status, error.what());
  } catch (const std::exception& error) {
    qWarning("%s %s failed: %s", request.method.constData(), qPrintable(request.url.path()), error.what());
    return Response::Error(500, "Internal error");
  }
}

// Runs within the initialiser of `db`, because SQLite creates a missing file but not a missing
// directory.
QString PrepareFolder(const QString& dataDir) {
  if (!QDir().mkpath(MediaFolder(dataDir))) throw std::runtime_error("Cannot create " + dataDir.toStdString());
  return DatabasePath(dataDir);
}

}  // namespace

// Members are initialised in the order of the class, so `settings` is ready before `db` needs its
// folder. The parameter of the same name has been moved from by then, hence `this->settings`.
Backend::Backend(Settings settings, World world)
    : settings(std::move(settings)),
      world(std::move(world)),
      db(PrepareFolder(this->settings.dataDir)),
      router(ReadWholeFile(":/devserver/openapi.json")) {
  AddAllRoutes(router);
  router.CheckComplete();
  CreateIfNew();
}

void Backend::Erase(const QString& dataDir) {
  // A folder without our database is not ours, and neither is its "media".
  if (!QFile::remove(DatabasePath(dataDir))) return;
  // SQLite names its rollback journal after the database; one left by a crash belongs to the file
  // just removed.
  QFile::remove(DatabasePath(dataDir) + "-journal");
  QDir(MediaFolder(dataDir)).removeRecursively();
}

Admission Backend::Admit(const Request& head) {
  Admission admission;
  const Response refusal = Answered(head, [&] {
    const Router::Match match = router.Route(head);
    Call call = NewCall();
    Identify(match.operation, head, call);
    CheckCaller(match.operation, call);
    admission.largestBody = LargestBody(match.operation.body, head.headers.value("content-type"));
    return Response();
  });
  if (refusal.status != 200) admission.refusal = refusal;
  return admission;
}

Response Backend::Handle(const Request& request, std::optional<CleanedUpload> cleaned) {
  return Answered(request, [&] {
    const auto [operation, parameters] = router.Route(request);
    Call call = NewCall();
    call.parameters = parameters;
    call.contentType = request.headers.value("content-type");
    call.body = request.body;
    call.cleaned = std::move(cleaned);
    Identify(operation, request, call);
    return Run(operation, call);
  });
}

void Backend::Answer(const Request& request, std::function<void(const Response&)> reply) {
  Body body = Body::Text;
  // Routing here serves only to learn the kind of body. If it fails, `body` stays Text, and Handle
  // routes again and turns the same error into the reply.
  try {
    body = router.Route(request).operation.body;
  } catch (const ApiError&) {
    // Handled alike.
  }
  if (body == Body::Text) return reply(Handle(request));
  cleaner.Clean(body, request.headers.value("content-type"), request.body,
                [this, request, reply](const CleanedUpload& cleaned) { reply(Handle(request, cleaned)); });
}

Response Backend::Run(const QString& operation, Call call) { return Run(router.Named(operation), call); }

Call Backend::NewCall() {
  const QDateTime now = stoppedClock.isValid() ? stoppedClock : QDateTime::currentDateTimeUtc();
  return {db, settings, world, origin, now.toMSecsSinceEpoch()};
}

void Backend::CreateIfNew() {
  const qint64 version = db.Number("PRAGMA user_version");
  if (version == SCHEMA_VERSION) return;
  if (version != 0) {
    throw std::runtime_error(QString("The data folder %1 holds data of another version of this server; start it with "
                                     "--reset to replace that data with a fresh sample town")
                                 .arg(settings.dataDir)
                                 .toStdString());
  }
  // Schema, seed and version mark succeed or fail together: if the seed throws, user_version is
  // still 0 and the next start begins afresh.
  db.Transaction([this] {
    db.RunScript(ReadWholeFile(":/devserver/schema.sql"));
    Seeder seeder(*this);
    if (world.seed) world.seed(seeder);
    db.Run("DELETE FROM outbox");
    db.Run(QString("PRAGMA user_version = %1").arg(SCHEMA_VERSION));
  });
  stoppedClock = {};
}

void Backend::Identify(const Operation& operation, const Request& request, Call& call) {
  if (operation.who != Who::Open) Authenticate(call, request.headers.value("authorization"));
}

void Backend::CheckCaller(const Operation& operation, const Call& call) {
  // A valid token is not enough here: a caller without a row in accounts counts as a guest.
  if (operation.who == Who::User && !db.Any("SELECT 1 FROM accounts WHERE id = ?", {call.me})) {
    throw Forbidden("Sign in to do this");
  }
}

Response Backend::Run(const Operation& operation, Call& call) {
  // Repeated although Admit checks it too, since Handle and the public Run get here without
  // calling Admit.
  CheckCaller(operation, call);
  operation.Check(call.parameters);
  Response response;
  db.Transaction([&] { response = operation.handler(call); });
  // Comes after the transaction, so a handler that throws has its changes undone and delivers
  // nothing.
  if (deliver) std::for_each(call.deliveries.begin(), call.deliveries.end(), deliver);
  return response;
}
