#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/json/json_type.h"

/// Reads and writes records, lists of them, plain values and `JsonValue`s.
///
/// Reading matches keys in any letter case, ignores unknown keys and skips nulls. It fails for a text that is
/// malformed, too deeply nested, null as a whole, or holds a value of the wrong kind; a number or flag does pass for a
/// text.
namespace Json {

bool ReadErased(const QByteArray& utf8, const JsonType& type, void* target, QString* error);
QString WriteErased(const JsonType& type, const void* value, JsonWriter writer, bool indented);

/// The value in `utf8`, or nothing and the reason in `error`. The reason never quotes the text.
template <class T>
std::optional<T> Read(const QByteArray& utf8, QString* error = nullptr) {
  T value{};
  if (!ReadErased(utf8, JsonTypes::OF<T>, &value, error)) return std::nullopt;
  return value;
}

/// Sets the fields that `utf8` mentions and keeps the others. A text that does not read changes nothing.
template <JsonRecord T>
bool Overwrite(T& record, const QByteArray& utf8, QString* error = nullptr) {
  T changed = record;
  if (!ReadErased(utf8, JsonTypes::OF<T>, &changed, error)) return false;
  record = std::move(changed);
  return true;
}

/// Compact JSON, by the record's own writer unless another is named.
template <class T>
QString Write(const T& value, JsonWriter writer = JsonTypes::OF<T>.writer) {
  return WriteErased(JsonTypes::OF<T>, &value, writer, false);
}
inline QString Write(const JsonValue::Object& members) { return Write(JsonValue(members)); }

template <class T>
QString WriteIndented(const T& value) {
  return WriteErased(JsonTypes::OF<T>, &value, JsonTypes::OF<T>.writer, true);
}

}  // namespace Json
