/*
 * Shows the name, address and marker of one place while the pins are hidden, closes after five
 * seconds, and brings the pins back when it is destroyed.
 */
#include "feed/search/search_building_view_popup.h"

#include "core/data/search_data.h"
#include "core/map/i_pins_manager.h"
#include "core/screens/records/feed_screens.h"

namespace {
constexpr double VIEW_SECONDS = 5;
}  // namespace

void SearchBuildingViewPopup::Setup(const Args& args) {
  // Started before the place is checked, so that a screen opened without a place or a location
  // still closes by itself.
  After(VIEW_SECONDS, [this] { Close(); });
  const auto place = args.Opened<SearchBuildingViewArgs>().place;
  if (!place || !place->location) return;
  Inject<IPinsManager>()->ShowPins(false);
  placeName->SetText(place->name);
  placeAddress->SetText(place->address);
  marker->Place(place->location->ToLatLong());
}

void SearchBuildingViewPopup::OnDestroyed() {
  if (IPinsManager* pins = Inject<IPinsManager>()) pins->ShowPins(true);
  UIPopupBase::OnDestroyed();
}

QML_TYPE(SearchBuildingViewPopup)
#include "moc_search_building_view_popup.cpp"
