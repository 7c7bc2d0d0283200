#include "feed/location/place_header.h"

#include "core/helpers/constants.h"
#include "core/helpers/text_helper.h"
#include "core/map/i_location_system.h"
#include "core/profile/i_user_profile.h"
#include "core/rest/request.h"
#include "core/screens/ui_system.h"
#include "core/session/user_auth.h"

namespace {
/// The user's favourites follow the server even when the screen has gone.
Task SaveFavorite(RequestBuilder request, Ref<WallData> wall, bool favorite, Weak<Toggle> toggle) {
  const auto saved = co_await request.With("wallId", wall->id).Send();
  auto& favorites = Inject<IUserProfile>()->FavoriteWallData();
  if (!saved) {
    if (toggle) toggle->SetIsOnWithoutNotify(!favorite);
    if (favorite) Inject<IUISystem>()->ShowMessage("Cannot Add wall to favorite");
    ReportFailure(saved.Error());
  } else if (favorite) {
    favorites[wall->id] = wall;
  } else {
    favorites.remove(wall->id);
  }
}
}  // namespace

void PlaceHeader::SetWall(Ref<WallData> wall) {
  wallData = wall;
  favoriteToggle->SetIsOnWithoutNotify(Inject<IUserProfile>()->FavoriteWallData().contains(wall->id));
}

void PlaceHeader::Show(Ref<WallData> wall) {
  SetWall(wall);
  Objects::SetActive(skeletonGo, false);
  buildingNameLabel->SetText(TextHelper::GetWallShortName(wall->name));
  buildingDescLabel->SetText(wall->address);

  List<QString> pois = wall->pois;
  pois.Remove({});
  pois.resize(std::min(pois.Count(), Constants::POI_SCROLL_ITEM_LIMIT));
  Objects::SetActive(poiLayer, !pois.empty());
  for (const QString& poi : pois) Objects::Instantiate<Label>(poiLabelTemplate, poiContent)->SetText(poi);
}

void PlaceHeader::OnPressedToggleToFavorites(bool value) {
  if (!RequireMember()) return favoriteToggle->SetIsOnWithoutNotify(false);
  if (value && Inject<IUserProfile>()->FavoriteWallData().size() >= Constants::MAX_FAVORITE_WALL) {
    favoriteToggle->SetIsOnWithoutNotify(false);
    return Inject<IUISystem>()->ShowMessage("Reached maximum favorite walls limit");
  }
  Detach(
      SaveFavorite(value ? Post(addWallToFavorite) : Delete(deleteFavoriteRequest), wallData, value, favoriteToggle));
}

void PlaceHeader::OnPressedExternalLocation() {
  const auto& position = wallData->indicatorPosition;
  if (!HasPosition(position)) return;
  Inject<ILocationSystem>()->OpenLocationExternal(position->longitude, position->latitude,
                                                  Constants::EXTERNAL_MAP_ZOOM);
}

QML_TYPE(PlaceHeader)

#include "moc_place_header.cpp"
