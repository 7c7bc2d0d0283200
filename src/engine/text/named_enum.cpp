/*
 * Reads the enum's declaration text anew on each lookup: `A = 1, B = 2` becomes the pairs A, 1 and
 * B, 2, and the first pair that fits wins, so of two names with one number the earlier is found.
 */
#include "engine/text/named_enum.h"

#include <QStringList>

namespace {

/// Each value as its name and its number.
QList<QStringList> Values(const char* declaration) {
  QList<QStringList> values;
  for (const QString& value : QString(declaration).remove(' ').split(',', Qt::SkipEmptyParts))
    values += value.split('=');
  return values;
}

}  // namespace

QString FindEnumName(const char* declaration, int number) {
  const QString digits = QString::number(number);
  for (const auto& value : Values(declaration)) {
    if (value.last() == digits) return value.first();
  }
  return digits;
}

std::optional<int> FindEnumNumber(const char* declaration, const QString& text) {
  for (const auto& value : Values(declaration)) {
    if (value.contains(text)) return value.last().toInt();
  }
  return std::nullopt;
}
