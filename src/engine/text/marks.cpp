#include "engine/text/marks.h"

namespace {

/// Vietnamese and Thai put two marks on a letter; a third is rare, and hostile text piles up dozens.
constexpr int MOST_MARKS_ON_A_LETTER = 3;

bool IsMark(char32_t code) {
  const auto category = QChar::category(code);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

}  // namespace

bool HasPiledUpMarks(QStringView text) {
  int marks = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    marks = IsMark(code) ? marks + 1 : 0;
    if (marks > MOST_MARKS_ON_A_LETTER) return true;
  }
  return false;
}
