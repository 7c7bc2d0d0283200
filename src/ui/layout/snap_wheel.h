#pragma once

#include "engine/scroll/scroll_view.h"

/// One wheel of a date or time picker: a column of texts that comes to rest with an entry in its middle.
class SnapWheel : public ScrollView, public IPressHandler {
  Q_OBJECT
  Q_PROPERTY(QStringList entries MEMBER entries NOTIFY entriesChanged)
  Q_PROPERTY(int count READ Count NOTIFY countChanged)
  Q_PROPERTY(int selectedIndex READ SelectedIndex NOTIFY selectedIndexChanged)
  Q_PROPERTY(double entryHeight MEMBER entryHeight NOTIFY entryHeightChanged REQUIRED)
  OPTIONAL_FIELD(double, snapSpeed, 12)

 public:
  /// Offers all of the texts.
  void SetEntries(const QStringList& texts);
  /// Offers only the first `offered` entries; a selection beyond them moves to the last one.
  void SetCount(int offered);
  int Count() const { return count; }

  int SelectedIndex() const { return selectedIndex; }
  /// Puts the wheel at an entry at once; the index is kept within the entries on offer.
  void Select(int index);
  void SelectSilently(int index);

  /// Whenever another entry is in the middle, also while the wheel turns.
  Event<int> onSelectionChanged;

  void OnDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool OnWheel(const WheelEvent& event) override;

 signals:
  void entriesChanged();
  void entryHeightChanged();
  void countChanged();
  void selectedIndexChanged();

 protected:
  void Glide(double seconds) override;
  Span Limits(Axis axis) const override { return {0, std::max(count - 1, 0) * entryHeight}; }
  bool CanScroll(Axis axis) const override { return scrollable && axis == Qt::Vertical; }

 private:
  int IndexAt(double position) const { return qRound(position / entryHeight); }
  void Choose(int index, bool silent = false);

  QStringList entries;
  double entryHeight = 1;
  int count = 0;
  int selectedIndex = 0;
  double wheelTurn = 0;
};
