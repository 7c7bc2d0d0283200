#pragma once

#include "engine/base/list.h"

/// What a list remembers of one line, along its axis and from its start.
struct ItemPosition {
  double start = 0;
  /// 0 until the line has been measured.
  double size = 0;
  bool sizeSet = false;
};

/// The sizes of all lines and the positions that follow from them. Positions are worked out only as far as they are
/// asked for, so a change of size costs the same in a list of any length.
class ItemPositions {
 public:
  /// Keeps the sizes of the lines that remain.
  void Arrange(int count, double leadingPadding, double trailingPadding, double spacing);

  int Count() const { return lines.Count(); }
  bool HasSize(int line) const { return lines[line].sizeSet; }
  double Size(int line) const { return lines[line].size; }
  void SetSize(int line, double size);

  double Start(int line) const;
  double End(int line) const { return Start(line) + Size(line); }
  double TotalLength() const { return paddings + sizes + spacing * std::max(Count() - 1, 0); }
  /// Of the lines before the first one that was never measured.
  double MeanSize() const;

 private:
  mutable List<ItemPosition> lines;
  /// How many lines have a valid `start`.
  mutable int placed = 0;
  double firstStart = 0;
  double paddings = 0;
  double spacing = 0;
  double sizes = 0;
};
