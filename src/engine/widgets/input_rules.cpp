/*
 * Filters what a user enters and picks the keyboard for it. `Constrain` finds the piece that an
 * edit inserted and puts it through `Accepts` one character at a time, each judged against the
 * text already kept before it and the text after it. No state is kept between calls.
 */
#include "engine/widgets/input_rules.h"

namespace {

// Takes ASCII digits only, unlike `QChar::isDigit`, which accepts those of other scripts.
bool IsDigit(QChar character) { return character >= '0' && character <= '9'; }

/// Whether `character` may stand between `head` and `tail`.
bool Accepts(InputField::ContentType type, const QString& head, QChar character, const QString& tail) {
  // A minus may go before "5", but not before "-5".
  const bool isSign = character == '-' && head.isEmpty() && !tail.startsWith('-');
  switch (type) {
    case InputField::Integer: return IsDigit(character) || isSign;
    case InputField::Decimal:
      return IsDigit(character) || isSign || (character == '.' && !head.contains('.') && !tail.contains('.'));
    case InputField::Pin: return IsDigit(character);
    case InputField::Phone: return IsDigit(character) || QStringView(u"+-() ").contains(character);
    case InputField::Alphanumeric: return character.unicode() < 128 && character.isLetterOrNumber();
    case InputField::Email: return !character.isSpace();
    default: return true;
  }
}

}  // namespace

TextEdit Constrain(const QString& before, TextEdit edit, InputField::ContentType type, int limit) {
  // What was entered lies between the part that both texts begin with and the part that both end in.
  const QString& after = edit.text;
  // The common end may not reach back past the caret. Otherwise a repeated character would be
  // found in the wrong place: "11" grown to "111" with the caret at 2 has its new 1 in the middle.
  const qsizetype afterCaret = std::min(after.size() - edit.caret, before.size());
  const qsizetype tailSize =
      std::mismatch(after.crbegin(), after.crbegin() + afterCaret, before.crbegin()).first - after.crbegin();
  // Without the tail, so that head and tail never overlap in the shorter text.
  const qsizetype shared = std::min(after.size(), before.size()) - tailSize;
  const qsizetype headSize =
      std::mismatch(after.cbegin(), after.cbegin() + shared, before.cbegin()).first - after.cbegin();

  QString head = after.left(headSize);
  const QString tail = after.right(tailSize);
  for (const QChar character : after.mid(headSize, after.size() - headSize - tailSize)) {
    // A surrogate pair needs room for both halves, so it is never split. With a limit of 5,
    // pasting "xy" after "abcd" keeps "abcdx".
    if (limit > 0 && head.size() + tail.size() + (character.isHighSurrogate() ? 2 : 1) > limit) break;
    if (Accepts(type, head, character, tail)) head += character;
  }
  // Nothing was refused. A plain deletion ends here too, even if the text is still over the limit.
  if (head.size() + tail.size() == after.size()) return edit;
  return {head + tail, static_cast<int>(head.size())};
}

Qt::InputMethodHints KeyboardFor(InputField::ContentType type) {
  switch (type) {
    case InputField::Integer:
    case InputField::Pin: return Qt::ImhDigitsOnly;
    case InputField::Decimal: return Qt::ImhFormattedNumbersOnly;
    case InputField::Phone: return Qt::ImhDialableCharactersOnly;
    case InputField::Email: return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case InputField::Password: return Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    default: return Qt::ImhNone;
  }
}
