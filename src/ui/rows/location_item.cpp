/*
 * Binds a row to either a favourite or a search result, and turns its presses into a map flight or
 * a deletion. Only a search result leaves poiData set, which decides whether the arrival is
 * reported. A deletion shows at once and is taken back if the request fails.
 */
#include "ui/rows/location_item.h"

#include "core/map/i_wrld_map_controller.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/notices.h"
#include "core/screens/ui_system.h"

namespace {
constexpr double PLACE_ZOOM = 20;
}

void LocationItem::SetData(const Ref<SimpleWallData>& favorite) {
  wallId = favorite->id;
  // Otherwise a row that showed a search result before would still report it on arrival.
  poiData = nullptr;
  position = favorite->indicatorPosition;
  buildingName->SetText(favorite->name);
  buildingAddress->SetText(favorite->address);
  Objects::SetActive(favoriteDelete, true);
}

void LocationItem::SetData(const Ref<PoiSearchData>& result) {
  poiData = result;
  position = result->location;
  buildingName->SetText(result->name);
  buildingAddress->SetText(result->address);
  Objects::SetActive(favoriteDelete, false);
}

void LocationItem::OnPressedPin() {
  if (!position) return;
  // Copies the result and holds the row weakly, as the row may be bound anew or gone when the
  // flight ends.
  const auto onArrival = [row = Weak<LocationItem>(this), result = poiData] {
    if (row && result) row->SendEvent(PlaceRowEvents::ON_SELECT_PLACE, SearchPlaceArgs{result});
  };
  Inject<IWrldMapController>()->SmoothMoveTo(position->ToLatLong(),
                                             {.zoomLevel = PLACE_ZOOM, .OnOverHandler = onArrival});
  SendEvent(PlaceRowEvents::ON_PRESS_PIN);
}

void LocationItem::OnPressedDelete() {
  // Sends -1 before the reply is known; a failure sends +1 later, so the listener's count ends
  // where it began.
  ShowAsFavorite(false);
  const auto request = Delete(deleteFavoriteListRequest).With("wallId", wallId).Send();
  // The id is copied so that a success still updates the profile when the row no longer exists.
  request.Always([row = Weak<LocationItem>(this), id = wallId](const auto& reply) {
    if (reply) {
      Inject<IUserProfile>()->FavoriteWallData().remove(id);
      return;
    }
    Inject<IUISystem>()->ShowWarning(Constants::ERROR_EXCEPTION_OCCURED);
    if (row) row->ShowAsFavorite(true);
  });
}

void LocationItem::ShowAsFavorite(bool favorite) {
  SetActive(favorite);
  SendEvent(PlaceRowEvents::UPDATE_USER_FAVORITE_DATA, FavoriteDataArgs{favorite ? 1 : -1});
}

QML_TYPE(LocationItem)
#include "moc_location_item.cpp"
