/*
 * Reads JSON by passing the parser's tokens to a JsonBuilder, which fills the target directly, and
 * writes it by building an ordered document that is then dumped as text. Both directions follow a
 * JsonType and work on untyped addresses, so the address must point to an object of exactly the
 * described type. A token method that returns false stops the parser, and the reason is left in
 * the builder's `error`.
 */
#include "engine/json/json.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/json/json_builder.h"
#include "engine/text/bounded_text.h"
#include "engine/text/format.h"

namespace {

using Document = nlohmann::ordered_json;
using Kind = JsonType::Kind;

/// Hands the parser's tokens to a builder.
struct Tokens {
  bool null() { return builder.Scalar(nullptr); }
  bool boolean(bool flag) { return builder.Scalar(flag); }
  bool number_integer(std::int64_t number) { return builder.Scalar(number); }
  bool number_unsigned(std::uint64_t number) {
    // 9223372036854775808 is one too large for a qint64 and goes on as a double: a real field
    // takes it, an integer field refuses it.
    return std::in_range<qint64>(number) ? builder.Scalar(number) : builder.Scalar(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) { return builder.Scalar(number); }
  // The text of an unknown key is passed over without the cost of decoding it.
  bool string(std::string& text) { return builder.IsSkipping() || builder.Scalar(Bounded(DecodeUtf8(text))); }
  // JSON text has no binary values; the parser's interface just asks for the method.
  bool binary(Document::binary_t&) { return false; }
  bool start_object(std::size_t) { return builder.Open(true); }
  bool start_array(std::size_t) { return builder.Open(false); }
  bool end_array() { return end_object(); }
  bool end_object() {
    builder.Close();
    return true;
  }
  bool key(std::string& name) {
    builder.Key(name);
    return true;
  }
  // The parser's own message quotes the text, which may hold a secret.
  bool parse_error(std::size_t position, const std::string&, const Document::exception&) {
    builder.error = Format("The JSON text is malformed at byte {0}", position);
    return false;
  }

  JsonBuilder builder;
};

template <class T>
const T& As(const void* address) {
  // The caller vouches for the type, as nothing here can check it. Integers go through Load
  // instead.
  return *static_cast<const T*>(address);
}

// Copies bytes, since the field may be an enumeration of this size.
template <class Number>
Number Load(const void* address) {
  Number number;
  std::memcpy(&number, address, sizeof number);
  return number;
}

/// Turns a value into a document by the rules of one writer.
struct Writer {
  // Walks the type and the value together, recursing through records, optionals and lists.
  Document Write(const JsonType& type, const void* address) const {
    switch (type.kind) {
      case Kind::Bool: return As<bool>(address);
      case Kind::Byte: return Load<quint8>(address);
      case Kind::Int: return Load<int>(address);
      case Kind::Long: return Load<qint64>(address);
      case Kind::Real: return As<double>(address);
      case Kind::Text: return (*this)(As<QString>(address));
      case Kind::DateTime: return (*this)(As<QDateTime>(address).toString(Qt::ISODateWithMs));
      case Kind::Guid: return (*this)(As<QUuid>(address).toString(QUuid::WithoutBraces));
      case Kind::Map: return (*this)(As<QMap<QString, QString>>(address).asKeyValueRange());
      case Kind::Value: return (*this)(As<JsonValue>(address));
      case Kind::Record: return WriteRecord(type.table(), address);
      case Kind::Optional: return WriteOptional(type, address);
      case Kind::List: return WriteList(type, address);
    }
    return nullptr;
  }

  Document WriteRecord(const JsonTable& table, const void* record) const {
    auto object = Document::object();
    for (const auto& [name, type, offset] : table.fields) {
      // The engine writer leaves out fields whose type is not serialisable, such as dates and
      // string maps; the general writer keeps them.
      if (keepsNulls || type->serialisable) object[name] = Write(*type, static_cast<const char*>(record) + offset);
    }
    return object;
  }

  Document WriteOptional(const JsonType& type, const void* holder) const {
    // A missing value is null, except that the engine writer writes a missing record as an object
    // with the record's default values.
    if (type.count(holder) > 0) return Write(*type.element, type.at(holder, 0));
    if (keepsNulls || type.element->kind != Kind::Record) return nullptr;
    return Write(*type.element, type.element->table().defaults);
  }

  Document WriteList(const JsonType& type, const void* list) const {
    auto array = Document::array();
    for (std::size_t i = 0; i < type.count(list); ++i) array.push_back(Write(*type.element, type.at(list, i)));
    return array;
  }

  Document operator()(const JsonValue& value) const { return std::visit(*this, value.content); }
  Document operator()(const QString& text) const {
    // A null QString is null to the general writer and "" to the engine writer.
    return text.isNull() && keepsNulls ? Document() : Document(text.toStdString());
  }
  Document operator()(const JsonValue::Array& items) const {
    auto array = Document::array();
    for (const auto& item : items) array.push_back((*this)(item));
    return array;
  }
  template <class T>
  Document operator()(const T& value) const {
    // Flags, numbers and null become a document directly. The members of a JsonValue object and
    // the key-value range of a string map go on to WriteMembers.
    if constexpr (std::is_scalar_v<T>) {
      return value;
    } else {
      return WriteMembers(T(value));
    }
  }

  /// ordered_json finds a key by walking its members, so adding them one by one by key takes steps that grow with
  /// the square of their number; a push of 100,000 keys took seconds. An index keeps that linear.
  template <class Members>
  Document WriteMembers(const Members& members) const {
    auto object = Document::object();
    // The object's storage is a vector of pairs, and appending to it directly avoids the search by
    // key. Uniqueness is then up to the index below.
    auto& entries = object.get_ref<Document::object_t&>();
    std::unordered_map<std::string, std::size_t> index;
    for (const auto& [key, member] : members) {
      std::string name = key.toStdString();
      // The index holds positions, since the vector moves its entries as it grows. For a:1, b:2,
      // a:3 the third key finds position 0, and the result is a:3, b:2. `name` is copied into the
      // index, which leaves it free to be moved into the entry.
      const auto [at, isNew] = index.try_emplace(name, entries.size());
      if (isNew) {
        entries.emplace_back(std::move(name), (*this)(member));
      } else {
        // The last value of a repeated key, in its first place.
        (entries.begin() + at->second)->second = (*this)(member);
      }
    }
    return object;
  }

  // True for the general writer. Besides nulls, it decides whether fields that are not
  // serialisable are written.
  bool keepsNulls;
};

}  // namespace

// On failure the target may be partly filled, which is why Read and Overwrite pass a value of
// their own and drop it. `error` may be null.
bool Json::ReadErased(const QByteArray& utf8, const JsonType& type, void* target, QString* error) {
  Tokens tokens{JsonBuilder(type, target)};
  if (Document::sax_parse(utf8.constBegin(), utf8.constEnd(), &tokens)) return true;
  if (error) *error = tokens.builder.error;
  return false;
}

QString Json::WriteErased(const JsonType& type, const void* value, JsonWriter writer, bool indented) {
  const Document document = Writer{writer == JsonWriter::General}.Write(type, value);
  // An indent of -1 puts everything on one line. Text outside ASCII is written as it is, and
  // invalid UTF-8 becomes a replacement character where dump would otherwise throw.
  return QString::fromStdString(document.dump(indented ? 4 : -1, ' ', false, Document::error_handler_t::replace));
}
