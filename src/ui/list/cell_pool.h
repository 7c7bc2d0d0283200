#pragma once

#include <deque>
#include <map>

#include "ui/list/data_source.h"

/// A cell together with what its list keeps about it.
struct ListCell : CellItem {
  CellPrototype prototype;
  QString templateName;
  /// Whether the data source has been told of this cell.
  bool announced = false;
  /// Whether it shows the data of the item that it stands for.
  bool filled = false;
  bool ignoresPadding = false;
};

/// Makes a list's cells and keeps the hidden ones, first in, first out for each prototype.
class CellPool {
 public:
  explicit CellPool(RecyclableScrollRect& list) : list(list) {}

  /// Moves a static cell into the list, hidden, unless it is there already.
  void AdoptStatic(QQuickItem* object);
  /// A visible cell for the item, made if none is at hand.
  ListCell Take(CellPrototype prototype, int index, bool hidesByAlpha);
  void Put(ListCell cell, bool hidesByAlpha);

  /// Makes a cell take or ignore the pointer and the keyboard.
  static void SetTouchable(QQuickItem* object, bool touchable);

 private:
  static void SetOpaque(QQuickItem* object, bool opaque);
  ListCell Make(CellPrototype prototype);

  RecyclableScrollRect& list;
  std::map<QObject*, std::deque<ListCell>> pools;
};
