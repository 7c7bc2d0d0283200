/*
 * Holds a search back until typing pauses, and ties the box to its history list. Each change of
 * text restarts the wait through Schedule, whose routine reads the text afresh at its end. Ending
 * an edit or picking an old search goes through Remember, which closes the list and stores the
 * text under historyId.
 */
#include "ui/autocomplete/debounced_search.h"

#include "core/screens/ui_system.h"
#include "core/storage/user_settings.h"
#include "engine/text/format.h"

constexpr int SEARCH_MIN_TEXT_LENGTH = 3;
/// Seconds without typing before a search is sent.
constexpr double SEARCH_WAIT_TIME = 1.0;

void DebouncedSearch::OnCreated() {
  searchInputField->onValueChanged.Subscribe(this, [this](const QString& text) {
    // The history would lie over the results.
    if (!text.isEmpty()) searchHistoryAssist->OnCloseSearch();
    Schedule();
  });
  searchInputField->onFocus.Subscribe(this, [this] { searchHistoryAssist->OnChangeSearch(searchInputField->Text()); });
  searchInputField->onEndEdit.Subscribe(this, &DebouncedSearch::Remember);
  searchHistoryAssist->onSelectResult.Subscribe(this, [this](const QString&, const QString& search) {
    searchInputField->SetText(search);
    Remember(search);
  });
}

void DebouncedSearch::SetHistory(const QString& id) {
  historyId = id;
  // The flag is true while the box holds text, which keeps the history from loading then.
  searchHistoryAssist->Setup({id, !searchInputField->Text().isEmpty()});
}

void DebouncedSearch::Schedule() {
  // Stopping comes before the length check, so that shortening the text also drops a waiting
  // search.
  lastRoutine.Stop();
  if (searchInputField->Text().size() < SEARCH_MIN_TEXT_LENGTH) return onTooShort.Raise();
  lastRoutine = StartRoutine(SearchAfterWait());
}

Task DebouncedSearch::SearchAfterWait() {
  onWaiting.Raise();
  co_await Seconds(SEARCH_WAIT_TIME);
  const QString text = searchInputField->Text();
  // Schedule counts spaces and this check doesn't: "a" with two spaces has 3 characters and waits,
  // but is refused here.
  if (text.trimmed().size() >= SEARCH_MIN_TEXT_LENGTH) co_return onSearch.Raise(text);
  Inject<IUISystem>()->ShowMessage("Search must contains atleast 3 characters");
  searchInputField->Clear();
}

void DebouncedSearch::Remember(const QString& search) {
  searchHistoryAssist->OnCloseSearch();
  if (IsBlank(search)) return;
  auto settings = LocalStorage::Read<UserSettings>();
  settings.AddToSearchHistory(historyId, search);
  settings.Save();
}

QML_TYPE(DebouncedSearch)

#include "moc_debounced_search.cpp"
