/*
 * Cleans, shortens and tests plain text without keeping state between calls, apart from patterns
 * compiled once on first use. Addresses pass through `AddressPart`, which builds on
 * `RemoveDigits`. Lengths and indexes count UTF-16 units, not visible characters.
 */
#include "core/helpers/text_helper.h"

#include <QRegularExpression>
#include <QStringList>

#include "engine/text/format.h"

namespace {

// Without this option "\w" and "\d" match ASCII only, so accented letters and other scripts'
// digits would be missed.
constexpr auto UNICODE_WORDS = QRegularExpression::UseUnicodePropertiesOption;

QString AddressPart(const QString& part) {
  // Runs after the digits are gone, since they leave blanks behind: "75001 Paris" becomes "
  // Paris", then "Paris".
  static const QRegularExpression ends(R"(^[. ]+|[. ]+$)");
  return TextHelper::RemoveDigits(part).remove(ends);
}

QString EmailPattern() {
  const QString octet = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";
  const QString highOctet = "(25[0-5]|2[0-4][0-9])";
  const QString mailbox = R"((([\w-]+\.)+[\w-]+|[a-zA-Z]|[\w-]{2,}))";
  const QString numericHost = QStringList{octet, highOctet, octet, highOctet}.join(R"(\.)");
  const QString namedHost = R"(([a-zA-Z0-9][\w-]+\.)+[a-zA-Z][a-zA-Z0-9-]{1,23})";
  // Anchoring makes `contains` in `IsEmailValue` demand that the whole text is an address.
  return QRegularExpression::anchoredPattern(mailbox + "@(" + numericHost + "|" + namedHost + ")");
}

}  // namespace

QString TextHelper::RemoveSpecialSymbols(QString text) {
  static const QRegularExpression special("[^a-zA-Z0-9_.]+");
  return text.remove(special);
}

QString TextHelper::RemoveDigits(QString text) {
  static const QRegularExpression digit(R"([\d-])", UNICODE_WORDS);
  return text.remove(digit);
}

QString TextHelper::GetWallShortName(const QString& name) { return name.section(',', 0, 0); }

QString TextHelper::GetCityAndCountry(const QString& address) {
  const QStringList parts = address.split(',');
  // With four or more parts the city is third from the end: "Main St 5, 75001 Paris, Region,
  // France" gives "Paris, France". Splitting yields at least one part, so `last` is valid even for
  // an empty address.
  QStringList shown = {AddressPart(parts.size() >= 4 ? parts[parts.size() - 3] : QString()), AddressPart(parts.last())};
  shown.removeIf([](const QString& part) { return IsBlank(part); });
  return shown.join(", ");
}

bool TextHelper::IsEmailValue(const QString& email) {
  static const QRegularExpression pattern(EmailPattern(), UNICODE_WORDS);
  return email.contains(pattern);
}

QString TextHelper::Truncate(const QString& text, int maxSymbols, const QString& suffix) {
  if (text.size() <= maxSymbols) return text;
  // An emoji may take two units; cutting between them would leave half a character, so the cut
  // moves one back.
  const bool splitsEmoji = maxSymbols > 0 && text[maxSymbols].isLowSurrogate();
  return text.left(splitsEmoji ? maxSymbols - 1 : maxSymbols) + suffix;
}

QString TextHelper::GetWordAtIndex(const QString& text, int index) {
  if (index < 0 || index > text.size()) return {};
  const auto isInWord = [](QChar c) { return c.isLetterOrNumber() || c.isMark() || c == '_' || c == '@'; };
  int start = index;
  while (start > 0 && isInWord(text[start - 1])) --start;
  return text.sliced(start, index - start);
}

QString TextHelper::CompactIntStringFormat(qint64 value, const QString& format) {
  // Largest unit first. The comparison is strict and the division drops the remainder: 1000 stays
  // "1000", 1001 gives "1K" and 12999 gives "12K".
  for (const auto& [unit, letter] : {std::pair{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}}) {
    if (value > unit) return FormatNumber(static_cast<double>(value / unit), format) + letter;
  }
  return ToText(value);
}

StringExtensions::PatternMatch StringExtensions::HasPattern(const QString& text, const QString& pattern) {
  if (text.isEmpty()) return {};
  const auto match = QRegularExpression(pattern, UNICODE_WORDS).match(text);
  return {match.hasMatch(), match.captured(1)};
}

bool StringExtensions::IsNullOrWhiteSpace(const QString& text) { return IsBlank(text); }
