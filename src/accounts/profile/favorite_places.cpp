/*
 * Shows the user's favourite places as rows, and one favourite in a notice that closes itself. The
 * list is built once in Setup; afterwards the rows report to it through OnEvent, and their changes
 * adjust the count that switches between list and empty state.
 */
#include "accounts/profile/favorite_places.h"

#include "core/helpers/popup_paths.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "ui/rows/location_item.h"

namespace {

constexpr double VIEW_SECONDS = 5;

/// Those that were loaded, in their order, less those removed since, then those added since.
List<Ref<SimpleWallData>> CurrentFavorites() {
  const Inject<IUserProfile> userProfile;
  // A copy, because the loop takes entries out of it.
  auto left = userProfile->FavoriteWallData();
  List<Ref<SimpleWallData>> favorites;
  for (const auto& wall : userProfile->FavoriteWalls()) {
    // With A, B and C loaded and B, C and D current, A is skipped, B and C move over, and D is
    // left to be appended.
    if (left.remove(wall->id)) favorites.push_back(wall);
  }
  favorites.insert(favorites.end(), left.begin(), left.end());
  return favorites;
}

}  // namespace

void UserFavoritePlaces::Setup(const Args&) {
  const auto favorites = CurrentFavorites();
  for (const auto& wall : favorites) {
    auto* row = Objects::Instantiate<LocationItem>(rowTemplate, favoriteListRoot);
    row->SetData(wall);
    row->SetOneListener(this);
  }
  ChangeCount(favorites.Count());
}

EventTable UserFavoritePlaces::Events() {
  EventTable events;
  // The menu that opened the list would hide the flight.
  events.On(LocationItem::ON_PRESS_PIN, [this] { uiSystem->CloseAllOpenedPopupsExceptHome(false, false); })
      .On<FavoriteDataArgs>(LocationItem::UPDATE_USER_FAVORITE_DATA,
                            [this](const FavoriteDataArgs& change) { ChangeCount(change.updateCount); });
  return events;
}

void UserFavoritePlaces::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void UserFavoritePlaces::ChangeCount(int change) {
  // Takes a difference, not a total. Setup can pass the full number because the count starts at 0.
  favoriteCount += change;
  Objects::SetActive(favoriteEmptyObj, favoriteCount == 0);
  Objects::SetActive(favoriteListObj, favoriteCount > 0);
}

void FavoriteBuildingViewPopup::Setup(const Args& args) {
  // Without a wall the labels stay as they are, but the notice still closes after its time.
  if (const auto favoriteData = args.Opened<FavoriteBuildingViewArgs>().wall) {
    buildingName->SetText(favoriteData->name);
    buildingAddress->SetText(favoriteData->address);
  }
  After(VIEW_SECONDS, [this] { Close(); });
}

void FavoriteBuildingViewPopup::OnPressedBack() {
  uiSystem->ShowPopup(Constants::POPUP_NAME_FAVORITE_PLACES, true);
  Close();
}

QML_TYPE(UserFavoritePlaces)
QML_TYPE(UserFavoritePlaceEmpty)
QML_TYPE(FavoriteBuildingViewPopup)
#include "moc_favorite_places.cpp"
