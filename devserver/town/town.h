#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include "seed/seeder.h"

/// The sample town while it is being built: the seeder, the moment that all times count from, and the people so far.
class Town {
 public:
  explicit Town(Seeder& seeder) : seeder(seeder) {}

  /// The moment an age such as "20m", "3h" or "2d" ago; "+2d" lies ahead.
  QDateTime When(const QString& age) const;

  /// The id of the person with this handle.
  QString Person(const QJsonValue& handle) const;
  QJsonArray People(const QJsonValue& handles) const;

  /// Uploads the described picture, film ("movie ...") or animation ("gif ...") and returns the attachment's id.
  QJsonValue Attach(const QString& userId, const QString& description);

  Seeder& seeder;
  const QDateTime now = QDateTime::currentDateTimeUtc();

  /// Handles in the order of the file, and the ids that belong to them.
  QStringList handles;
  QHash<QString, QString> userIds;
};

/// One of the files in town/data.
QJsonObject ReadTownFile(const QString& name);
QList<QJsonObject> Records(const QJsonValue& array);
QStringList Texts(const QJsonValue& array);

/// The position that a record's "at" names in plan units, moved onto a building unless it is "outdoors".
GeoPoint PositionOf(const QJsonObject& record);

void SeedPeople(Town& town);
void SeedPlaces(Town& town);
void SeedChats(Town& town);
void SeedCommunities(Town& town);
