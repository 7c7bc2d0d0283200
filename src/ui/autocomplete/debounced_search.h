#pragma once

#include "engine/widgets/input_field.h"
#include "ui/autocomplete/auto_search_assist.h"

/// Drives a search box: it asks for a search a second after the last key, and keeps and offers its history.
class DebouncedSearch : public Component {
  Q_OBJECT
  FIELD(InputField*, searchInputField)
  FIELD(AutoSearchAssist*, searchHistoryAssist)

 public:
  /// Chooses the history, at the start or later.
  void SetHistory(const QString& id);
  /// Starts the wait anew, as a change of the text does.
  void Schedule();
  /// Puts the caret in the box, so that typing goes there at once.
  void Focus() { searchInputField->Focus(); }

  /// The text is long enough, and the wait has begun.
  Event<> onWaiting;
  /// The wait is over; with the text as typed.
  Event<QString> onSearch;
  /// The text is too short to search for.
  Event<> onTooShort;

 protected:
  void OnCreated() override;

 private:
  Task SearchAfterWait();
  void Remember(const QString& search);

  QString historyId;
  Routine lastRoutine;
};
