#include "feed/search/base_search_popup.h"

#include "core/map/i_wrld_map_controller.h"
#include "core/storage/preference_keys.h"
#include "engine/text/format.h"

void BaseSearchPopup::Setup(const Args&) {
  StartOver(false);
  search->onWaiting.Subscribe(this, [this] { StartOver(true); });
  search->onTooShort.Subscribe(this, [this] { StartOver(false); });
  search->onSearch.Subscribe(this, [this](const QString& text) {
    if (!IsClosing()) searching = Run(Search(text));
  });
  search->SetHistory(Constants::SEARCH_HISTORY_PLACES);
  // Nothing else on these screens takes keys, so the text typed goes to the box without a tap first.
  search->Focus();
}

void BaseSearchPopup::ClearResults() { Objects::RemoveChildren(results); }

RequestPromise<List<Ref<PoiSearchData>>> BaseSearchPopup::RequestPlaces(const QString& encodedTerm) const {
  const LatLongAltitude centre = Inject<IWrldMapController>()->GetWrldGeoPosition();
  return Get(placesRequest)
      .With("centerPointLatitude", centre.GetLatitude())
      .With("centerPointLongitude", centre.GetLongitude())
      .With("searchTerm", encodedTerm)
      .As<List<Ref<PoiSearchData>>>();
}

void BaseSearchPopup::StartOver(bool waiting) {
  // The reply for an earlier text or tab would mix its rows with the new ones.
  searching.Stop();
  ClearResults();
  Objects::SetActive(noResultFound, false);
  Objects::SetActive(loadingSkeleton, waiting);
}

Task BaseSearchPopup::Search(QString text) {
  const std::optional<int> count = co_await Find(PercentEncode(text));
  Objects::SetActive(loadingSkeleton, false);
  Objects::SetActive(noResultFound, count == 0);
}

#include "moc_base_search_popup.cpp"
