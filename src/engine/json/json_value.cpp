/*
 * Reads and edits the variant behind a JSON value. A reader that meets another kind answers with
 * that type's empty default instead of throwing, so lookups can be chained through absent members.
 * The numeric and text readers convert between kinds first.
 */
#include "engine/json/json_value.h"

#include <algorithm>
#include <limits>

#include "engine/text/format.h"

namespace {

template <class T>
const T& Holding(const JsonValue::Content& content) {
  // Static because callers get a reference to it; a local would be gone on return.
  static const T none{};
  const T* held = std::get_if<T>(&content);
  return held ? *held : none;
}

}  // namespace

bool JsonValue::ToBool() const { return Holding<bool>(content); }

int JsonValue::ToInt() const {
  using Limits = std::numeric_limits<int>;
  // Casting a double beyond int's range is undefined, so it is clamped first: 3000000000 gives
  // 2147483647.
  return static_cast<int>(std::clamp<double>(ToReal(), Limits::min(), Limits::max()));
}

double JsonValue::ToReal() const {
  const auto* whole = std::get_if<qint64>(&content);
  return whole ? static_cast<double>(*whole) : Holding<double>(content);
}

const JsonValue::Array& JsonValue::Items() const { return Holding<Array>(content); }

const JsonValue::Object& JsonValue::Members() const { return Holding<Object>(content); }

QString JsonValue::ToString() const {
  if (const auto* flag = std::get_if<bool>(&content)) return *flag ? "true" : "false";
  if (const auto* whole = std::get_if<qint64>(&content)) return ToText(*whole);
  if (const auto* real = std::get_if<double>(&content)) return ToText(*real);
  return Holding<QString>(content);
}

const JsonValue& JsonValue::operator[](const QString& key) const {
  static const JsonValue none;
  for (const auto& [name, value] : Members()) {
    // The first match wins: of "id" and "ID", the earlier answers.
    if (name.compare(key, Qt::CaseInsensitive) == 0) return value;
  }
  return none;
}

void JsonValue::Set(const QString& key, JsonValue value) {
  // Whatever was held before, an array too, is dropped here.
  if (!std::holds_alternative<Object>(content)) content = Object();
  auto& members = std::get<Object>(content);
  const auto found =
      std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.first == key; });
  if (found == members.end()) {
    members.emplace_back(key, std::move(value));
  } else {
    // Assigned in place, so the key keeps its position in the written order.
    found->second = std::move(value);
  }
}
