#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "backend.h"
#include "seed/seeder.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QJsonValue& value, std::ostream* out) { *out << WriteJson(value).toStdString(); }

/// Someone with a token.
struct Person {
  QString id;
  QString token;
};

/// An empty server with a cafe, three users and a guest, called through requests as the app would send them.
class ApiTest : public testing::Test {
 protected:
  static constexpr GeoPoint CAFE{40.7, -73.9};
  static inline const QString AROUND_CAFE = "topLeft=41,-74&topRight=41,-73&bottomLeft=40,-74&bottomRight=40,-73";

  ApiTest();

  /// `line` is a verb and a path without the version, such as "GET /Me".
  Response Send(const Person& who, const QString& line, const QJsonValue& body = {});
  /// The same for a request that must succeed.
  const QJsonValue Ok(const Person& who, const QString& line, const QJsonValue& body = {});
  /// The values of `key` in the list or page that a request answers.
  QStringList Listed(const Person& who, const QString& line, const QString& key);
  static QStringList Values(const QJsonValue& list, const QString& key);
  Response Upload(const Person& who, const QString& path, const QByteArray& bytes, const QByteArray& type);
  /// A small picture in `format`, "JPEG" or "PNG".
  static QByteArray Picture(const char* format = "JPEG", const QImage& image = QImage());
  /// The boxes of an MP4 file around `samples`.
  static QByteArray Video(const QByteArray& samples);
  /// Expects that every request is refused with a 4xx status and leaves the database as it was.
  void ExpectRefused(const Person& who, const QStringList& lines, const QJsonValue& body = {});

  Response Grant(const QString& form);
  Person SignIn(const QString& form);
  Person NewUser(const QString& name);
  QString LastCode(const QString& recipient);
  void Befriend(const Person& a, const Person& b);
  /// Returns the new post's path.
  QString Publish(const Person& who, const QString& wallId, const QJsonObject& body);
  QJsonObject NewChat(const Person& creator, const QJsonArray& others);
  QJsonObject NewCommunity(const Person& admin, int privacy);
  static QJsonObject ExperienceIn(const QJsonObject& community, const QJsonObject& more = {});

  QTemporaryDir folder;
  Backend backend{{.port = 0, .dataDir = folder.path(), .cheapHashes = true}, {}};
  Seeder seeder{backend};
  QString cafe = seeder.AddPlace({.position = CAFE, .name = "Cafe"});
  Person ada, ben, cy, guest;

 private:
  QString Dump();
};
