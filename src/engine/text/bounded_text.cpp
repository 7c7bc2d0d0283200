#include "engine/text/bounded_text.h"

namespace {
/// The most bytes that so many units take in UTF-8.
constexpr qsizetype MOST_BYTES = 3 * LONGEST_TEXT;
}  // namespace

QString Bounded(QString text) {
  if (text.size() > LONGEST_TEXT) text.truncate(LONGEST_TEXT - text[LONGEST_TEXT].isLowSurrogate());
  return text;
}

QString BoundedUtf8(const QByteArray& utf8) { return Bounded(QString::fromUtf8(utf8.left(MOST_BYTES))); }
