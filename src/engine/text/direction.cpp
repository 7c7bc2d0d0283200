/*
 * Tests a text one UTF-16 unit at a time against a table of code ranges and stops at the first
 * letter found.
 */
#include "engine/text/direction.h"

#include <algorithm>

namespace {

constexpr std::pair<char16_t, char16_t> RIGHT_TO_LEFT_RANGES[] = {
    {0x0591, 0x05F4}, {0x0600, 0x06FF}, {0x0870, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};

// Digits and punctuation inside the ranges, such as the digit U+0660, do not count.
bool IsRightToLeftLetter(QChar character) {
  const auto holds = [code = character.unicode()](auto range) { return code >= range.first && code <= range.second; };
  return std::ranges::any_of(RIGHT_TO_LEFT_RANGES, holds) && character.isLetter();
}

}  // namespace

bool HasRightToLeftLetter(QStringView text) { return std::any_of(text.begin(), text.end(), IsRightToLeftLetter); }
