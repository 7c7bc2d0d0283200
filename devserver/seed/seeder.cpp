/*
 * Fills the database for a seeding program, partly by running the backend's operations in a user's
 * name and partly by writing rows directly. `Invoke` turns its JSON into bytes and hands over to
 * `Upload`, which builds a fresh Call, runs the operation and decodes the answer. The methods that
 * change a post or wall take its id, so it has to be made before them.
 */
#include "seed/seeder.h"

#include "art/pictures.h"
#include "backend.h"
#include "base/secrets.h"
#include "model/documents.h"
#include "model/media.h"
#include "model/users.h"
#include "model/walls.h"

namespace {

// The type is judged from the bytes alone. Whatever does not look like a video is labelled as a
// JPEG, including a PNG and the JSON text that `Invoke` sends.
Call CallWith(Backend& backend, const QByteArray& body) {
  Call call = backend.NewCall();
  call.contentType = LooksLikeVideo(body) ? "video/mp4" : "image/jpeg";
  call.body = body;
  return call;
}

}  // namespace

const Settings& Seeder::GetSettings() const { return backend.settings; }

Database& Seeder::Db() { return backend.db; }

void Seeder::SetNow(const QDateTime& time) { backend.stoppedClock = time; }

QJsonValue Seeder::Invoke(const QString& userId, const QString& operation, const Parameters& parameters,
                          const QJsonValue& body) {
  return Upload(userId, operation, WriteJson(body), parameters);
}

QJsonValue Seeder::Upload(const QString& userId, const QString& operation, const QByteArray& bytes,
                          const Parameters& parameters) {
  Call call = CallWith(backend, bytes);
  call.me = userId;
  call.parameters = parameters;
  const Response response = backend.Run(operation, call);
  // The content type must match exactly for the answer to be parsed; any other answer comes back
  // as a plain string, such as a bare id.
  return response.contentType == "application/json" ? ReadJson(response.body) : QString(response.body);
}

QString Seeder::AddUser(const QString& email, const QString& password) {
  Call call = backend.NewCall();
  // An empty password is stored as NULL and not as the hash of an empty string.
  const QVariant hash = password.isEmpty() ? QVariant() : NewPasswordHash(call, password);
  return CreateUser(call, {{"email", UnusedEmail(call, email)}, {"password_hash", hash}});
}

QString Seeder::AddPlace(const Place& place, const QString& wallId) {
  Call call = backend.NewCall();
  return CreateWall(call, "building", place, wallId);
}

void Seeder::MakeLandmark(const QString& wallId, const QString& text, const QByteArray& image) {
  Db().Update("walls", wallId, {{"landmark_text", text}, {"landmark_image", StoreImage(CallWith(backend, image))}});
}

void Seeder::Restrict(const QString& wallId, const QStringList& allowedUserIds) {
  // With an empty list the wall still becomes restricted, and this call adds nobody to those
  // allowed.
  Db().Update("walls", wallId, {{"is_restricted", true}});
  for (const QString& userId : allowedUserIds) Db().Run("INSERT INTO allowed_users VALUES (?, ?)", {wallId, userId});
}

QString Seeder::AddEpisode(const QString& wallId, const QString& userId, const QString& title, const QDateTime& start,
                           const QDateTime& end, const QByteArray& image) {
  const QString id = NewId();
  // Times are stored as milliseconds since the epoch, here as in `MakeEvent`.
  Db().Insert("episodes", {{"id", id},
                           {"wall_id", wallId},
                           {"user_id", userId},
                           {"title", title},
                           {"image", StoreImage(CallWith(backend, image))},
                           {"starts_at", start.toMSecsSinceEpoch()},
                           {"ends_at", end.toMSecsSinceEpoch()}});
  return id;
}

void Seeder::MakeEvent(const QString& postId, const QDateTime& time, const QString& externalUrl) {
  Db().Update("posts", postId,
              {{"kind", "event"}, {"happens_at", time.toMSecsSinceEpoch()}, {"external_url", externalUrl}});
}

void Seeder::TagPost(const QString& postId, const QString& text, const QString& color) {
  Db().Update("posts", postId, {{"tag_text", text}, {"tag_color", color}});
}

void Seeder::HostBroadcast(const QString& postId, const QString& picture) {
  // The smallest picture is drawn and thrown away, before the update, so that a wrong name stops
  // here and never reaches the table.
  DrawPicture(picture, {1, 1});  // throws for an unknown scene
  // This changes an existing broadcast only; for a post that has none, no row matches and nothing
  // is stored.
  Db().Run("UPDATE broadcasts SET loop = ? WHERE post_id = ?", {picture, postId});
}

void Seeder::SetAnnouncements(const QJsonObject& fields) { WriteDocument(Db(), Document::Announcements, fields); }

void Seeder::SetLeaderboard(const QJsonObject& leaderboard) { WriteDocument(Db(), Document::Leaderboard, leaderboard); }
