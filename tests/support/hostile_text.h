#pragma once

#include <QString>

/// Letters under a pile of marks above and below them, and a Thai letter under a pile of tone marks.
inline QString PiledUpMarks() {
  QString text;
  for (const QChar letter : QString("Hello")) {
    text += letter;
    for (char16_t mark = 0x0300; mark < 0x0300 + 40; mark += 2) text += QChar(mark), text += QChar(mark + 0x17);
  }
  return text + " " + QChar(0x0E01) + QString(QChar(0x0E49)).repeated(20);
}
