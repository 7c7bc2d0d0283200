#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

#include "base/geo.h"
#include "base/text.h"

/// Writes any value, also a bare text, number or boolean.
QByteArray WriteJson(const QJsonValue& value);
/// Undefined when the text is not one JSON value.
QJsonValue ReadJson(const QByteArray& text);
/// A time in milliseconds since 1970 as replies carry it.
QString TimeText(qint64 time);
/// `object` with the fields of `more`.
QJsonObject Merged(QJsonObject object, const QJsonObject& more);
/// The texts of an array, without blanks and repeats; anything else is a bad request that names `field`.
QStringList ReadTexts(const QJsonValue& array, const QString& field);

template <typename Items, typename Convert>
QJsonArray JsonList(const Items& items, Convert convert) {
  QJsonArray list;
  for (const auto& item : items) list.append(convert(item));
  return list;
}

/// The fields of a request body: a missing one reads as empty, one of the wrong type is a bad request.
class Fields {
 public:
  explicit Fields(const QJsonValue& value);

  /// A text of valid Unicode and at most `limit` units, or a bad request that names the field.
  QString Text(const QString& key, qsizetype limit = Limit::OTHER) const;
  /// A bad request with the text `complaint` when only blanks are there.
  QString Filled(const QString& key, const char* complaint, qsizetype limit = Limit::OTHER) const;
  bool Flag(const QString& key) const;
  /// A whole number from 0 to `highest`.
  int Number(const QString& key, int highest) const;
  QStringList Texts(const QString& key) const;
  QList<Fields> Records(const QString& key) const;
  std::optional<GeoPoint> Point(const QString& key) const;

 private:
  QJsonValue Typed(const QString& key, QJsonValue::Type type) const;

  QJsonObject object;
};
