#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>

#include "base/place.h"
#include "base/settings.h"

class Backend;
class Database;

/// Fills a database: through the API where it has an operation, directly for what only an operator can make.
class Seeder {
 public:
  using Parameters = QHash<QString, QString>;

  explicit Seeder(Backend& backend) : backend(backend) {}

  const Settings& GetSettings() const;
  Database& Db();
  /// Stops the server's clock at `time`; an invalid time lets it run again. Posts may be made in any order of time.
  void SetNow(const QDateTime& time);

  /// Calls an operation as a user, and throws `ApiError` if it is refused. Path and query parameters go together:
  /// `Invoke(ada, "POST /Walls/{wallId}/Posts", {{"wallId", cafe}}, QJsonObject{{"text", "Hello"}})["postId"]`.
  QJsonValue Invoke(const QString& userId, const QString& operation, const Parameters& parameters = {},
                    const QJsonValue& body = {});
  /// The same with a JPEG, PNG, GIF or MP4 as the body; "POST /Attachments" answers the attachment's id.
  QJsonValue Upload(const QString& userId, const QString& operation, const QByteArray& bytes,
                    const Parameters& parameters = {});

  /// Returns the user's id. Without a password nobody can sign in to the account.
  QString AddUser(const QString& email, const QString& password = {});
  /// Returns the wall's id, which is a new one unless given.
  QString AddPlace(const Place& place, const QString& wallId = {});
  void MakeLandmark(const QString& wallId, const QString& text, const QByteArray& image);
  void Restrict(const QString& wallId, const QStringList& allowedUserIds);
  /// Returns the episode's id. Its posts are those of the wall made between `start` and `end`.
  QString AddEpisode(const QString& wallId, const QString& userId, const QString& title, const QDateTime& start,
                     const QDateTime& end, const QByteArray& image);
  /// Turns a post into one of its wall's events.
  void MakeEvent(const QString& postId, const QDateTime& time, const QString& externalUrl);
  void TagPost(const QString& postId, const QString& text, const QString& color);
  /// Lets the server host a live post itself, with a loop of the described moving picture (see art/pictures.h).
  void HostBroadcast(const QString& postId, const QString& picture);
  /// Sets fields that every own profile carries: `callouts`, `CustomExploreText`, `HqIndicatorType`.
  void SetAnnouncements(const QJsonObject& fields);
  /// Sets the whole `LeaderboardData` record.
  void SetLeaderboard(const QJsonObject& leaderboard);

 private:
  Backend& backend;
};
