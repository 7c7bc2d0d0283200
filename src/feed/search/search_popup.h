/*
 * Adds tabs, a title with the number of results and a flight to the chosen place to the base's
 * search screen, which drives it through `Find` and `ClearResults`.
 */
#pragma once

#include "engine/widgets/label.h"
#include "feed/search/base_search_popup.h"

/// Searches for places, people and hashtags, with one search box for the three tabs.
class SearchPopup : public BaseSearchPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, peopleRequest)
  FIELD(PathItemAsset*, hashtagsRequest)
  FIELD(Label*, foundTitle)

 public:
  // `OnPressedSelectPage` takes these values as plain numbers.
  enum Page { Places, People, Hashtags };
  Q_ENUM(Page)

  SearchPopup();
  void Setup(const Args& args) override;
  void Close() override;
  Q_INVOKABLE void OnPressedSelectPage(int page);

 protected:
  Async<std::optional<int>> Find(QString encodedTerm) override;
  void ClearResults() override;

 private:
  // Each finder adds its own rows and returns their number, or nothing once `ShowFailure` has told
  // the user.
  Async<std::optional<int>> FindPlaces(QString encodedTerm);
  Async<std::optional<int>> FindPeople(QString encodedTerm);
  Async<std::optional<int>> FindHashtags(QString encodedTerm);
  std::nullopt_t ShowFailure(const QString& message, const RequestFailure& failure);
  void GoToPlace(LatLong position);

  int activePage = Places;
  // Once set it stays set, even if the user changes to another tab.
  bool hasFoundPlaces = false;
};
