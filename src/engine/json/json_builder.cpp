/*
 * Places each parsed value straight into its field, element or map entry. Key stores the slot for
 * the coming value in `next`, Scalar or Open takes it, and Open also pushes a frame that tells
 * where the values inside belong until Close pops it. A slot without a type marks content to
 * ignore, and containers inside it get frames too, so that opens and closes stay paired. A step
 * that returns false has set `error`, and parsing ends there.
 */
#include "engine/json/json_builder.h"

#include <QStringDecoder>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/text/format.h"

namespace {

using Kind = JsonType::Kind;
// Containers open at once, skipped ones included; the 65th fails.
constexpr std::size_t MAX_DEPTH = 64;

bool SameKey(std::string_view a, std::string_view b) {
  // The sizes must match first, since neither view need end in a null byte and the comparison
  // reads `a.size()` bytes from both.
  return a.size() == b.size() && (a == b || qstrnicmp(a.data(), b.data(), a.size()) == 0);
}

std::optional<qint64> WholeNumber(const JsonValue& value) {
  if (const auto* whole = std::get_if<qint64>(&value.content)) return *whole;
  const auto* real = std::get_if<double>(&value.content);
  // 3.0 passes as 3, while 3.5 does not. The bound comes before the cast, which is undefined for a
  // double outside the range of qint64; NaN already fails the comparison with its own truncation.
  if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<qint64>(*real);
  return std::nullopt;
}

// Copies bytes, since the field may be an enumeration of this size.
template <class Number>
bool StoreWhole(void* address, const JsonValue& value) {
  const auto whole = WholeNumber(value);
  // For a quint8, 255 is stored, while 256 and -1 are refused instead of wrapping.
  if (!whole || !std::in_range<Number>(*whole)) return false;
  const auto number = static_cast<Number>(*whole);
  std::memcpy(address, &number, sizeof number);
  return true;
}

// `T` comes from the argument and decides how the address is written, so the argument must have
// exactly the field's type. The value is computed even when it does not fit, but then not stored.
template <class T>
bool StoreIf(bool fits, void* address, T value) {
  if (fits) *static_cast<T*>(address) = std::move(value);
  return fits;
}

bool Store(Kind kind, void* address, JsonValue& value) {
  auto* text = std::get_if<QString>(&value.content);
  const bool isFlag = std::holds_alternative<bool>(value.content);
  switch (kind) {
    case Kind::Bool: return StoreIf(isFlag, address, value.ToBool());
    case Kind::Byte: return StoreWhole<quint8>(address, value);
    case Kind::Int: return StoreWhole<int>(address, value);
    case Kind::Long: return StoreWhole<qint64>(address, value);
    case Kind::Real: return StoreIf(!text && !isFlag, address, value.ToReal());
    // Numbers and flags are turned into text here; no other kind converts between texts and
    // numbers.
    case Kind::Text: return StoreIf(true, address, text ? std::move(*text) : value.ToString());
    case Kind::Guid: return StoreIf(text && IsGuid(*text), address, QUuid::fromString(value.ToString()));
    case Kind::Value: return StoreIf(true, address, std::move(value));
    case Kind::DateTime: {
      const QDateTime date = ParseDate(value.ToString());
      // An empty text counts as a date too, though an invalid one.
      return StoreIf(text && (date.isValid() || text->isEmpty()), address, date);
    }
    // A record, map or list cannot take a scalar. Optionals do not get here, as TakeSlot has
    // already gone through to their element.
    default: return false;
  }
}

}  // namespace

QString DecodeUtf8(std::string_view utf8) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

bool JsonBuilder::Scalar(JsonValue value) {
  if (value.IsNull()) {
    if (frames.empty()) {
      error = "The JSON text is null";
      return false;
    }
    // Nulls are kept only inside a JsonValue. Elsewhere they are dropped before a slot is taken,
    // so [1, null, 2] read into a list of ints gives two elements, and a record's field keeps its
    // value.
    const JsonType* container = frames.back().slot.type;
    if (!container || container->kind != Kind::Value) return true;
  }
  const Slot slot = TakeSlot();
  return !slot.type || Store(slot.type->kind, slot.address, value) || Mismatch();
}

bool JsonBuilder::Open(bool isObject) {
  // Checked before TakeSlot, which may add an element.
  if (frames.size() == MAX_DEPTH) {
    error = "The JSON text is nested too deeply";
    return false;
  }
  const Slot slot = TakeSlot();
  frames.push_back({slot, isObject});
  if (!slot.type) return true;
  switch (slot.type->kind) {
    // A record is not reset, so fields that the text leaves out keep their values, while maps,
    // lists and JsonValues start empty.
    case Kind::Record: return isObject || Mismatch();
    case Kind::Map: return StoreIf(isObject, slot.address, QMap<QString, QString>()) || Mismatch();
    case Kind::Value:
      return StoreIf(true, slot.address, isObject ? JsonValue(JsonValue::Object()) : JsonValue(JsonValue::Array()));
    case Kind::List: slot.type->clear(slot.address); return !isObject || Mismatch();
    default: return Mismatch();
  }
}

void JsonBuilder::Key(std::string_view name) {
  Frame& frame = frames.back();
  if (!frame.slot.type) {
    next = {};
  } else if (frame.slot.type->kind == Kind::Record) {
    next = FindField(frame, name);
  } else if (frame.slot.type->kind == Kind::Map) {
    // The entry is created at once, and the slot points to its value.
    next = {&JsonTypes::OF<QString>, &(*static_cast<QMap<QString, QString>*>(frame.slot.address))[DecodeUtf8(name)]};
  } else {
    auto& members = std::get<JsonValue::Object>(static_cast<JsonValue*>(frame.slot.address)->content);
    // A repeated key is appended as a further member; Json's writer merges them later.
    next = {frame.slot.type, &members.emplace_back(DecodeUtf8(name), nullptr).second};
  }
}

JsonBuilder::Slot JsonBuilder::TakeSlot() {
  // Outside an array this is the slot that Key or the constructor set. Inside one, each call
  // appends an element, which may move its siblings; the open frames stay valid because a
  // container grows only when the ones inside it are closed. An optional gets its element here, so
  // the slot returned is never an optional.
  Slot slot = next;
  if (InArray()) {
    const auto [type, address] = frames.back().slot;
    if (!type) return {};
    slot = type->kind == Kind::List
               ? Slot{type->element, type->add(address)}
               : Slot{type, &std::get<JsonValue::Array>(static_cast<JsonValue*>(address)->content).emplace_back()};
  }
  while (slot.type && slot.type->kind == Kind::Optional) slot = {slot.type->element, slot.type->add(slot.address)};
  return slot;
}

// Starts behind the last match, as keys mostly come in the order of the table.
JsonBuilder::Slot JsonBuilder::FindField(Frame& frame, std::string_view name) {
  // With fields a, b, c and a just matched, a search for c tries b and then c. `nextField` is then
  // 3, which the remainder turns back to 0. A record without fields never reaches the division.
  const auto& fields = frame.slot.type->table().fields;
  for (std::size_t step = 0; step < fields.size(); ++step) {
    const std::size_t index = (frame.nextField + step) % fields.size();
    const auto& field = fields[index];
    if (!SameKey(field.name, name)) continue;
    frame.nextField = index + 1;
    // Keeps the table's spelling, not the key in the text, as Mismatch puts it in the message.
    lastField = field.name;
    return {field.type, static_cast<char*>(frame.slot.address) + field.offset};
  }
  return {};
}

// Returns false so that callers can end a condition with it. A wrong element in a list of numbers
// is reported at the list's field.
bool JsonBuilder::Mismatch() {
  error = "The JSON text holds a value of the wrong kind";
  if (!lastField.empty()) error += " at " + DecodeUtf8(lastField);
  return false;
}
