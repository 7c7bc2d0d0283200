/*
 * Fills the head of a place's screen in two steps. SetWall accepts a record that may hold little
 * more than an id, and Show adds the name, address and points of interest once the full record is
 * there. The buttons act on whichever record was kept last.
 */
#include "feed/location/place_header.h"

#include "core/data/wall_data.h"
#include "core/helpers/text_helper.h"
#include "core/map/i_location_system.h"
#include "core/map/zooms.h"
#include "core/profile/i_user_profile.h"
#include "core/session/user_auth.h"
#include "walls/board/favorite_walls.h"

void PlaceHeader::SetWall(Ref<WallData> wall) {
  wallData = wall;
  // Set silently, because this mirrors the stored favourites and is not a tap.
  favoriteToggle->SetIsOnWithoutNotify(Inject<IUserProfile>()->FavoriteWallData().contains(wall->id));
}

void PlaceHeader::Show(Ref<WallData> wall) {
  SetWall(wall);
  Objects::SetActive(skeletonGo, false);
  Objects::SetActive(failureGo, false);
  buildingNameLabel->SetText(TextHelper::GetWallShortName(wall->name));
  buildingDescLabel->SetText(wall->address);

  List<QString> pois = wall->pois;
  pois.Remove({});
  // The minimum keeps resize from padding a short list with empty entries: with a limit of 10, 3
  // names stay 3 and 14 become 10.
  pois.resize(std::min(pois.Count(), Constants::POI_SCROLL_ITEM_LIMIT));
  Objects::SetActive(poiLayer, !pois.empty());
  for (const QString& poi : pois) Objects::Instantiate<Label>(poiLabelTemplate, poiContent)->SetText(poi);
}

void PlaceHeader::ShowFailure() {
  Objects::SetActive(skeletonGo, false);
  Objects::SetActive(failureGo, true);
}

void PlaceHeader::OnPressedTryAgain() {
  Objects::SetActive(failureGo, false);
  Objects::SetActive(skeletonGo, true);
  onTryAgain.Raise();
}

void PlaceHeader::OnPressedToggleToFavorites(bool value) {
  // The tap has already moved the toggle, so it is put back for a viewer who is not a member.
  if (!RequireMember()) return favoriteToggle->SetIsOnWithoutNotify(false);
  // The value picks the request and also what the callback restores: true sends the adding
  // request, and the callback returns the toggle to false.
  SaveFavoriteWall(value ? Post(addWallToFavorite) : Delete(deleteFavoriteRequest), wallData, value, this,
                   [=, this] { favoriteToggle->SetIsOnWithoutNotify(!value); });
}

void PlaceHeader::OnPressedExternalLocation() {
  const auto& position = wallData->indicatorPosition;
  if (!HasPosition(position)) return;
  Inject<ILocationSystem>()->OpenLocationExternal(position->longitude, position->latitude,
                                                  Constants::EXTERNAL_MAP_ZOOM);
}

QML_TYPE(PlaceHeader)

#include "moc_place_header.cpp"
