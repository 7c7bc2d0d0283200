#pragma once

#include <string_view>
#include <vector>

#include "engine/json/json_type.h"

/// UTF-8 as text. A U+FEFF at the start stays, where QString::fromUtf8 would take it for a byte order mark and drop it.
QString DecodeUtf8(std::string_view utf8);

/// Fills a value straight from a parser's tokens, with no document in between. Each step tells whether to go on.
class JsonBuilder {
 public:
  JsonBuilder(const JsonType& type, void* target) : next{&type, target} {}

  /// A null, flag, number or text.
  bool Scalar(JsonValue value);
  bool Open(bool isObject);
  void Key(std::string_view name);
  void Close() { frames.pop_back(); }
  /// Whether the coming value belongs to an unknown key, and so need not be decoded.
  bool IsSkipping() const { return !next.type && !InArray(); }

  QString error;

 private:
  /// Where a value goes. One without a type is skipped.
  struct Slot {
    const JsonType* type = nullptr;
    void* address = nullptr;
  };
  /// An open array or object.
  struct Frame {
    Slot slot;
    bool isObject;
    std::size_t nextField = 0;
  };

  bool InArray() const { return !frames.empty() && !frames.back().isObject; }
  Slot TakeSlot();
  Slot FindField(Frame& frame, std::string_view name);
  bool Mismatch();

  std::vector<Frame> frames;
  Slot next;
  std::string_view lastField;
};
