/*
 * Connects a text field to a picker that is made on first use and then kept. A change of text
 * shows the picker before searching, so that the search itself may hide it again. Closing hides it
 * after a delay, which a new change cancels.
 */
#include "ui/autocomplete/auto_search_assist.h"

namespace {

constexpr double HIDE_DELAY = 0.1;

}  // namespace

void AutoSearchAssist::OnChangeSearch(const QString& text) {
  pendingHide.Stop();
  Picker()->Show();
  Picker()->Search(text);
}

void AutoSearchAssist::OnCloseSearch() {
  pendingHide.Stop();
  if (searchPicker) pendingHide = After(HIDE_DELAY, [this] { searchPicker->Hide(); });
}

void AutoSearchAssist::OnSearchMany(const QStringList& searches) {
  // Without a picker yet, the words are dropped.
  if (searchPicker) searchPicker->SearchMany(searches);
}

AutoSearchPicker* AutoSearchAssist::Picker() {
  if (searchPicker) return searchPicker;
  searchPicker = Objects::Instantiate<AutoSearchPicker>(searchMiniPickerTemplate, pickerPopupParent);
  searchPicker->onSelectResult.Subscribe(
      this, [this](const QString& id, const QString& keyword) { onSelectResult.Raise(id, keyword); });
  searchPicker->onSelectResults.Subscribe(this, [this](const auto& results) { onSelectManyResult.Raise(results); });
  return searchPicker;
}

QML_TYPE(AutoSearchAssist)

#include "moc_auto_search_assist.cpp"
