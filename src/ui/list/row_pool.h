#pragma once

#include "engine/scene/objects.h"

/// The rows of a short list, reused by position and made from a template when one is missing.
template <class Row>
class RowPool {
 public:
  void Init(QQmlComponent* rowTemplate, QQuickItem* content) {
    source = rowTemplate;
    parent = content;
  }

  /// Shows the row at this position.
  Row* At(int index) {
    while (rows.Count() <= index) rows.push_back(Objects::Instantiate<Row>(source, parent));
    rows[index]->SetActive(true);
    return rows[index];
  }

  void HideFrom(int index) {
    for (; index < rows.Count(); ++index) rows[index]->SetActive(false);
  }

  /// Keeps a row from being reused, until it is given back.
  void Take(Row* row) { rows.Remove(row); }
  void GiveBack(Row* row) { rows.push_back(row); }

 private:
  QQmlComponent* source = nullptr;
  QQuickItem* parent = nullptr;
  List<Row*> rows;
};
