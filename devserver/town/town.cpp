/*
 * Gives the seeding steps their shared helpers: times relative to the town's one fixed moment,
 * handles resolved to user ids, uploads, and readers for the town's JSON. Handles must be
 * registered in userIds before Person or People can resolve them.
 */
#include "town/town.h"

#include <QJsonDocument>
#include <stdexcept>

#include "art/pictures.h"
#include "base/files.h"
#include "tiles/city_plan.h"
#include "tiles/world.h"

QDateTime Town::When(const QString& age) const {
  // A suffix other than "d" or "h" counts as minutes, so "3h" is 3 * 3600 = 10800 seconds ago.
  // "+2d" at 10:40 gives 10:00 two days on.
  const qint64 unit = age.endsWith('d') ? 24 * 3600 : (age.endsWith('h') ? 3600 : 60);
  const qint64 seconds = age.chopped(1).toLongLong() * unit;
  if (!age.startsWith('+')) return now.addSecs(-seconds);
  // What is planned starts on the hour.
  return QDateTime::fromSecsSinceEpoch((now.toSecsSinceEpoch() + seconds) / 3600 * 3600, Qt::UTC);
}

QString Town::Person(const QJsonValue& handle) const {
  const QString id = userIds.value(handle.toString());
  // A misspelt handle stops the seeding here instead of passing an empty id on.
  if (id.isEmpty()) throw std::invalid_argument("Nobody in the town is called " + handle.toString().toStdString());
  return id;
}

QJsonArray Town::People(const QJsonValue& handles) const {
  QJsonArray ids;
  for (const QString& handle : Texts(handles)) ids << Person(handle);
  return ids;
}

QJsonValue Town::Attach(const QString& userId, const QString& description) {
  const QString scene = description.section(' ', 1);
  // Films and animations lose their first word, while a photo keeps the whole description.
  const QByteArray file = description.startsWith("movie ") ? Movie(scene)
                          : description.startsWith("gif ") ? AnimatedGif(scene)
                                                           : Photo(description);
  return seeder.Upload(userId, "POST /Attachments", file);
}

QJsonObject ReadTownFile(const QString& name) {
  const QJsonDocument document = QJsonDocument::fromJson(ReadWholeFile(":/devserver/town/" + name + ".json"));
  if (!document.isObject()) throw std::runtime_error("The town's " + name.toStdString() + " file is malformed");
  return document.object();
}

QList<QJsonObject> Records(const QJsonValue& array) {
  QList<QJsonObject> records;
  // An item that is not an object becomes an empty record.
  for (const QJsonValue item : array.toArray()) records << item.toObject();
  return records;
}

// A missing value gives an empty list.
QStringList Texts(const QJsonValue& array) { return array.toVariant().toStringList(); }

GeoPoint PositionOf(const QJsonObject& record) {
  const QPointF point(record["at"][0].toDouble(), record["at"][1].toDouble());
  const auto [latitude, longitude] = FromPlan(record["outdoors"].toBool() ? point : NearestBuilding(point));
  return {latitude, longitude};
}
