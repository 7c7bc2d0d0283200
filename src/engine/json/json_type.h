/*
 * Describes C++ types as constant JsonType values that the reader and the writers follow at run
 * time. `OF<T>` picks a Describe overload by a null pointer of type `T*`; lists, Refs and
 * optionals point on to the description of their element, and records to a table of fields that is
 * built at its first use. The function pointers hide the concrete container type, so code that
 * uses them needs only an address.
 */
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/json_value.h"
#include "engine/json/record.h"

struct JsonTable;

/// A C++ type as the reader and the writers see it, so that they are compiled once and not once a record.
struct JsonType {
  enum class Kind { Bool, Byte, Int, Long, Real, Text, DateTime, Guid, Map, Value, Record, Optional, List };

  Kind kind;
  /// The writer of a body of this type, and whether the engine writer writes a field of it.
  JsonWriter writer = JsonWriter::Engine;
  bool serialisable = true;

  // Set for records only. Being a function, it lets the description be a compile-time constant
  // although the table is built at run time.
  const JsonTable& (*table)() = nullptr;

  /// An optional value is handled as a list of at most one element.
  const JsonType* element = nullptr;
  // These four are set for lists and optionals only. `add` returns the address of a new default
  // element, which for an optional replaces the present one, and `at` needs an index below
  // `count`.
  void (*clear)(void* holder) = nullptr;
  void* (*add)(void* holder) = nullptr;
  std::size_t (*count)(const void* holder) = nullptr;
  const void* (*at)(const void* holder, std::size_t index) = nullptr;
};

/// The fields of one record type.
struct JsonTable {
  struct Field {
    std::string_view name;
    const JsonType* type;
    // Measured in `defaults`, and valid for any object of the same record type.
    std::ptrdiff_t offset;
  };

  /// `names` is the comma-separated list that RECORD made of `members`, which are fields of `defaults`.
  template <class... Members>
  void Add(std::string_view names, const Members&... members);
  void AddField(std::string_view& names, const JsonType* type, const void* member);

  // Must outlive the table. The engine writer also writes it in place of a missing record.
  const void* defaults;
  std::vector<Field> fields;
};

namespace JsonTypes {

using Kind = JsonType::Kind;

// These overloads must be declared before `OF`, whose call finds only what is declared by then. A
// container overload added further down alone would be missed, and its type taken for a record.
template <class T>
constexpr JsonType Describe(T*);
template <class T>
constexpr JsonType Describe(List<T>*);
template <class T>
constexpr JsonType Describe(Ref<T>*);
template <class T>
constexpr JsonType Describe(std::optional<T>*);
constexpr JsonType Describe(bool*) { return {Kind::Bool}; }
constexpr JsonType Describe(quint8*) { return {Kind::Byte}; }
constexpr JsonType Describe(int*) { return {Kind::Int}; }
constexpr JsonType Describe(qint64*) { return {Kind::Long}; }
constexpr JsonType Describe(double*) { return {Kind::Real}; }
constexpr JsonType Describe(QString*) { return {Kind::Text}; }
constexpr JsonType Describe(QUuid*) { return {Kind::Guid}; }
// As a field, this is left out by the engine writer, and so is the string map below.
constexpr JsonType Describe(QDateTime*) { return {.kind = Kind::DateTime, .serialisable = false}; }
constexpr JsonType Describe(QMap<QString, QString>*) { return {.kind = Kind::Map, .serialisable = false}; }
constexpr JsonType Describe(JsonValue*) { return {Kind::Value, JsonWriter::General}; }

template <class T>
inline constexpr JsonType OF = Describe(static_cast<T*>(nullptr));

template <JsonRecord T>
const JsonTable& TableOf() {
  // Declared before the table, because the offsets are taken from its members. Both are built
  // once, at the first call.
  static T defaults{};
  static const JsonTable table = [] {
    JsonTable built{&defaults};
    defaults.DescribeFields(built);
    return built;
  }();
  return table;
}

template <class T>
constexpr JsonType Describe(T*) {
  // An enumeration is read and written as its underlying integer, which needs an overload above.
  if constexpr (std::is_enum_v<T>) {
    return OF<std::underlying_type_t<T>>;
  } else {
    static_assert(JsonRecord<T>, "This type has no JSON form; a struct needs a RECORD line.");
    JsonType type{.kind = Kind::Record, .table = &TableOf<T>};
    // A record may override either default with a static member of this name.
    if constexpr (requires { T::WRITER; }) type.writer = T::WRITER;
    if constexpr (requires { T::SERIALISABLE; }) type.serialisable = T::SERIALISABLE;
    return type;
  }
}

template <class Holder, class T>
constexpr JsonType DescribeHolder(Kind kind) {
  // A holder takes both settings from its element, so a list of dates is not serialisable either.
  JsonType type{kind, OF<T>.writer, OF<T>.serialisable};
  type.element = &OF<T>;
  type.clear = [](void* holder) { *static_cast<Holder*>(holder) = Holder(); };
  return type;
}

template <class Holder, class T>
constexpr JsonType DescribeOptional(void* (*add)(void*)) {
  JsonType type = DescribeHolder<Holder, T>(Kind::Optional);
  type.add = add;
  type.count = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
  // The index is ignored; the holder must not be empty.
  type.at = [](const void* holder, std::size_t) -> const void* { return &**static_cast<const Holder*>(holder); };
  return type;
}

template <class T>
constexpr JsonType Describe(Ref<T>*) {
  // Puts in a new object instead of filling the present one, so its fields start from their
  // defaults.
  return DescribeOptional<Ref<T>, T>(
      [](void* holder) -> void* { return &*(*static_cast<Ref<T>*>(holder) = Ref<T>(std::make_shared<T>())); });
}

template <class T>
constexpr JsonType Describe(std::optional<T>*) {
  return DescribeOptional<std::optional<T>, T>(
      [](void* holder) -> void* { return &static_cast<std::optional<T>*>(holder)->emplace(); });
}

template <class T>
constexpr JsonType Describe(List<T>*) {
  JsonType type = DescribeHolder<List<T>, T>(Kind::List);
  // The address holds until the list grows again.
  type.add = [](void* list) -> void* { return &static_cast<List<T>*>(list)->emplace_back(); };
  type.count = [](const void* list) { return static_cast<const List<T>*>(list)->size(); };
  type.at = [](const void* list, std::size_t index) -> const void* {
    return &static_cast<const List<T>*>(list)->at(index);
  };
  return type;
}

}  // namespace JsonTypes

// The comma fold runs from left to right and each AddField cuts its name off the front of `names`,
// so the members must come in the order of the list.
template <class... Members>
void JsonTable::Add(std::string_view names, const Members&... members) {
  (AddField(names, &JsonTypes::OF<Members>, &members), ...);
}
