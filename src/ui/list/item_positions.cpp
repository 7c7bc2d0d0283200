/*
 * Stores line sizes with their running sum, and works out starts lazily for the first `placed`
 * lines.
 */
#include "ui/list/item_positions.h"

void ItemPositions::Arrange(int count, double leadingPadding, double trailingPadding, double lineSpacing) {
  lines.resize(count);
  placed = 0;
  firstStart = leadingPadding;
  paddings = leadingPadding + trailingPadding;
  spacing = lineSpacing;
  sizes = 0;
  for (const ItemPosition& line : lines) sizes += line.size;
}

void ItemPositions::SetSize(int line, double size) {
  sizes += size - std::exchange(lines[line].size, size);
  lines[line].sizeSet = true;
  placed = std::min(placed, line + 1);
}

double ItemPositions::Start(int line) const {
  for (; placed <= line; ++placed) {
    lines[placed].start = placed == 0 ? firstStart : lines[placed - 1].start + lines[placed - 1].size + spacing;
  }
  return lines[line].start;
}

double ItemPositions::MeanSize() const {
  double sum = 0;
  int count = 0;
  for (; count < Count() && HasSize(count); ++count) sum += Size(count);
  return sum / std::max(count, 1);
}
