/*
 * Converts between JSON text and Qt's values, and reads request bodies strictly. The getters of
 * Fields all fetch their value through Typed, which lets a missing or null field pass and refuses
 * a wrong type; each then applies its own limits. Whatever they refuse is thrown as a bad request,
 * so handlers need no checks of their own for these.
 */
#include "base/json.h"

#include <QDateTime>
#include <QJsonDocument>

#include "base/errors.h"
#include "base/text.h"

namespace {

/// Qt's parser drops a U+FEFF that starts a string, as does QString::fromUtf8 in many a reader, while the escape
/// survives both. In UTF-8 these bytes are that character and nothing else, so only strings can hold them.
QByteArray EscapeByteOrderMarks(QByteArray json) { return json.replace("\xEF\xBB\xBF", "\\ufeff"); }

}  // namespace

// QJsonDocument knows only objects and arrays, so bare values pass through an array of one.
QByteArray WriteJson(const QJsonValue& value) {
  QJsonArray wrapper;
  wrapper.append(value);
  return EscapeByteOrderMarks(QJsonDocument(wrapper).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

QJsonValue ReadJson(const QByteArray& text) {
  const QJsonArray wrapper = QJsonDocument::fromJson('[' + EscapeByteOrderMarks(text) + ']').array();
  // Empty or broken text gives an array of size 0 and "1,2" one of size 2, so both come out as
  // Undefined.
  return wrapper.size() == 1 ? wrapper.first() : QJsonValue(QJsonValue::Undefined);
}

QString TimeText(qint64 time) { return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODateWithMs); }

QJsonObject Merged(QJsonObject object, const QJsonObject& more) {
  // insert replaces a field that is already there, so `more` wins where both have the same key.
  for (auto field = more.begin(); field != more.end(); ++field) object.insert(field.key(), field.value());
  return object;
}

QStringList ReadTexts(const QJsonValue& array, const QString& field) {
  if (!array.isArray()) throw BadRequest("An array of texts is expected");
  QStringList texts;
  for (const QJsonValue item : array.toArray()) {
    if (!item.isString()) throw BadRequest("An array of texts is expected");
    if (!item.toString().isEmpty()) texts.append(Checked(item.toString(), field, Limit::OTHER));
  }
  // Keeps the first of equal texts, so the order of the request survives.
  texts.removeDuplicates();
  return texts;
}

Fields::Fields(const QJsonValue& value) : object(value.toObject()) {
  if (!value.isObject()) throw BadRequest("A JSON object is expected");
}

QString Fields::Text(const QString& key, qsizetype limit) const {
  return Checked(Typed(key, QJsonValue::String).toString(), key, limit);
}

QString Fields::Filled(const QString& key, const char* complaint, qsizetype limit) const {
  const QString text = Text(key, limit);
  // Trimming serves only this test; the text is returned with its outer blanks.
  if (text.trimmed().isEmpty()) throw BadRequest(complaint);
  return text;
}

bool Fields::Flag(const QString& key) const { return Typed(key, QJsonValue::Bool).toBool(); }

int Fields::Number(const QString& key, int highest) const {
  const QJsonValue value = Typed(key, QJsonValue::Double);
  // toInt gives -1 for a fraction or a value beyond int, so 2.5 fails the range check below, while
  // a missing field reads as 0.
  const int number = value.isDouble() ? value.toInt(-1) : 0;
  if (number < 0 || number > highest) throw BadRequest("A number is out of range");
  return number;
}

// toArray turns a missing or null field into an empty array, which ReadTexts accepts.
QStringList Fields::Texts(const QString& key) const { return ReadTexts(Typed(key, QJsonValue::Array).toArray(), key); }

QList<Fields> Fields::Records(const QString& key) const {
  QList<Fields> records;
  for (const QJsonValue item : Typed(key, QJsonValue::Array).toArray()) records.append(Fields(item));
  return records;
}

std::optional<GeoPoint> Fields::Point(const QString& key) const {
  const Fields point(Typed(key, QJsonValue::Object).toObject());
  const double latitude = point.Typed("latitude", QJsonValue::Double).toDouble();
  const double longitude = point.Typed("longitude", QJsonValue::Double).toDouble();
  // Missing coordinates read as 0, so an absent point, an empty object and exactly 0,0 all mean
  // that there is no position.
  if (latitude == 0 && longitude == 0) return {};
  return GeoPoint::Checked(latitude, longitude);
}

QJsonValue Fields::Typed(const QString& key, QJsonValue::Type type) const {
  const QJsonValue value = object.value(key);
  if (value.type() != type && !value.isNull() && !value.isUndefined()) throw BadRequest("A field has the wrong type");
  return value;
}
