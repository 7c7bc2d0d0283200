/*
 * Treats the scroll view as a column in which entry i rests at position i * `entryHeight`. Drags,
 * clicks and wheel notches turn into an index that goes through `Choose`, which keeps it in range
 * and reports changes. `Glide` then brings the content to the chosen entry once the movement is
 * slow enough.
 */
#include "ui/layout/snap_wheel.h"

namespace {
/// Below this many entries a second the wheel stops gliding and snaps.
constexpr double SNAP_BELOW = 4;
}  // namespace

void SnapWheel::SetEntries(const QStringList& texts) {
  entries = texts;
  emit entriesChanged();
  SetCount(entries.size());
}

void SnapWheel::SetCount(int offered) {
  offered = std::clamp<int>(offered, 0, entries.size());
  if (offered != std::exchange(count, offered)) emit countChanged();
  // Choosing the same index again brings it within the new count: with 28 entries left, 30 becomes
  // 27 and the change is reported.
  Choose(selectedIndex);
}

void SnapWheel::Select(int index) {
  const int before = selectedIndex;
  SelectSilently(index);
  // Raised after the silent move, so that listeners find the wheel already in place.
  if (selectedIndex != before) onSelectionChanged.Raise(selectedIndex);
}

void SnapWheel::SelectSilently(int index) {
  Choose(index, true);
  StopMovement();
  SetContentPosition({0, selectedIndex * entryHeight});
}

void SnapWheel::Choose(int index, bool silent) {
  // With no entries the range is 0 to 0, so the index becomes 0 and not -1.
  index = std::clamp(index, 0, std::max(count - 1, 0));
  if (index == std::exchange(selectedIndex, index)) return;
  emit selectedIndexChanged();
  if (!silent) onSelectionChanged.Raise(index);
}

void SnapWheel::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  Choose(IndexAt(ContentPosition().y()));
}

void SnapWheel::OnPointerClick(const PointerEvent& event) {
  // Counted from the middle of the wheel: at position 120, with a height of 200 and entries of 40,
  // a click at 140 gives 160, which is entry 4.
  if (scrollable) Choose(IndexAt(ContentPosition().y() + Rect().ToQt(event.position).y() - height() / 2));
}

bool SnapWheel::OnWheel(const WheelEvent& event) {
  if (!scrollable) return false;
  StopMovement();
  wheelTurn -= event.notches.y();
  const int steps = static_cast<int>(wheelTurn);
  // Keeps the fraction for the next event, so two half notches together move one entry.
  wheelTurn -= steps;
  Choose(selectedIndex + steps);
  return true;
}

void SnapWheel::Glide(double seconds) {
  if (qAbs(Velocity().y()) > SNAP_BELOW * entryHeight) {
    ScrollView::Glide(seconds);
    return Choose(IndexAt(ContentPosition().y()));
  }
  StopMovement();
  Approach({0, selectedIndex * entryHeight}, seconds * snapSpeed);
}

QML_TYPE(SnapWheel)

#include "moc_snap_wheel.cpp"
