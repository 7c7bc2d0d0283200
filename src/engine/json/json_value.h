#pragma once

#include <QString>
#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// Any JSON value, for bodies and replies too small to deserve a record. Objects keep the order of their keys.
///
///     JsonValue::Object{{"postStatus", status}, {"userId", nullptr}}
class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<std::pair<QString, JsonValue>>;
  using Content = std::variant<std::nullptr_t, bool, qint64, double, QString, Array, Object>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(std::same_as<bool> auto flag) : content(flag) {}
  template <class Number>
    requires(std::is_enum_v<Number> || (std::integral<Number> && !std::same_as<Number, bool>))
  JsonValue(Number number) : content(static_cast<qint64>(number)) {}
  JsonValue(double number) : content(number) {}
  JsonValue(const char* text) : content(QString::fromUtf8(text)) {}
  /// A null QString is written as null.
  JsonValue(QString text) : content(std::move(text)) {}
  JsonValue(Array items) : content(std::move(items)) {}
  JsonValue(Object members) : content(std::move(members)) {}

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(content); }
  /// These give false, 0 or nothing for a value of another kind.
  bool ToBool() const;
  int ToInt() const;
  double ToReal() const;
  const Array& Items() const;
  const Object& Members() const;
  /// A text as it is, a number or flag as JSON writes it, anything else empty.
  QString ToString() const;

  /// The member of that name in any letter case, or null.
  const JsonValue& operator[](const QString& key) const;
  /// Replaces or appends a member, turning any other value into an object.
  void Set(const QString& key, JsonValue value);

  Content content;
};
