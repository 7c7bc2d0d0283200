#pragma once

#include <QString>
#include <optional>

/// Declares an `enum class` whose values can be turned into their names and back. Every value states its number.
#define NAMED_ENUM(Name, Underlying, ...)       \
  enum class Name : Underlying { __VA_ARGS__ }; \
  constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; }

QString FindEnumName(const char* declaration, int number);
std::optional<int> FindEnumNumber(const char* declaration, const QString& text);

/// The name of a value, or its number where it has none.
template <class Enum>
QString EnumName(Enum value) {
  return FindEnumName(EnumDeclaration(value), static_cast<int>(value));
}

/// The declared value with exactly this name, or with this number.
template <class Enum>
std::optional<Enum> ParseEnum(const QString& text) {
  const auto number = FindEnumNumber(EnumDeclaration(Enum{}), text);
  return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}
