/*
 * Pairs a record's member with the next name in the list and its byte offset from the start of
 * `defaults`.
 */
#include "engine/json/json_type.h"

void JsonTable::AddField(std::string_view& names, const JsonType* type, const void* member) {
  names.remove_prefix(names.find_first_not_of(", "));
  const auto name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  fields.push_back({name, type, static_cast<const char*>(member) - static_cast<const char*>(defaults)});
}
