/*
 * Reads a call's parameters and body as typed values and throws on bad ones. Flags, numbers and
 * points go through Text, so its default length limit applies to them too.
 */
#include "api/call.h"

QString Call::Text(const QString& name, qsizetype limit) const { return Checked(parameters.value(name), name, limit); }

QJsonValue Call::Json() const {
  if (body.size() > Limit::BODY_BYTES) throw TooLarge("The body is too large");
  return ReadJson(body);
}

bool Call::Flag(const QString& name) const {
  const QString text = Text(name).toLower();
  if (!text.isEmpty() && text != "true" && text != "false") throw BadRequest("True or false is expected");
  return text == "true";
}

int Call::Number(const QString& name, int highest) const {
  // An absent and an empty parameter look alike here, and both give 0 before toInt could reject
  // the empty text.
  if (Text(name).isEmpty()) return 0;
  bool isNumber = false;
  const int number = Text(name).toInt(&isNumber);
  if (!isNumber || number < 0 || number > highest) throw BadRequest("A number is out of range");
  return number;
}

std::optional<GeoPoint> Call::Point(const QString& name) const {
  if (Text(name).isEmpty()) return {};
  return GeoPoint::Parse(Text(name));
}

GeoBox Call::Area() const {
  QList<GeoPoint> corners;
  for (const char* name : {"topLeft", "topRight", "bottomLeft", "bottomRight"}) {
    // Missing corners are skipped, so the count tells none (0) from an incomplete area (1 to 3),
    // which is refused.
    if (const auto corner = Point(name)) corners.append(*corner);
  }
  if (corners.isEmpty()) return {};
  if (corners.size() != 4) throw BadRequest("An area needs four corners");
  return GeoBox::Enclosing(corners);
}
