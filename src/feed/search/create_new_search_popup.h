#pragma once

#include "feed/search/base_search_popup.h"

/// Finds a place for the drop screen. Choosing one moves the map there and closes this screen.
class CreateNewSearchPopup : public BaseSearchPopup {
  Q_OBJECT

 public:
  CreateNewSearchPopup();

 protected:
  Async<std::optional<int>> Find(QString encodedTerm) override;
};
