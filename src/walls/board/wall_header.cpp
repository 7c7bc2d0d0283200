/*
 * Fills the head of a wall's board and handles its favourite mark and map button. Show sets the
 * labels and the mark on each call, but creates the points of interest and episode tiles only on
 * the first. A favourite press is shown at once and taken back if SaveFavoriteWall fails.
 */
#include "walls/board/wall_header.h"

#include "core/data/wall_data.h"
#include "core/helpers/text_helper.h"
#include "core/map/i_location_system.h"
#include "core/map/zooms.h"
#include "core/profile/i_user_profile.h"
#include "walls/board/favorite_walls.h"

void WallPopupEpisodeItem::Setup(const Ref<EpisodeData>& episode) {
  episodeData = episode;
  image->Load(episode->imageUrl);
  text->SetText(episode->title);
}

void WallHeader::Show(const Ref<WallData>& wall, ICustomEventListener* episodeListener) {
  // The exchange stores the new wall and gives the old one, which is null only before the first
  // call.
  const bool isFirst = !std::exchange(wallData, wall);
  preloader->Show(false);
  buildingName->SetText(TextHelper::GetWallShortName(wall->name));
  buildingDesc->SetMaxLines(wall->pois.empty() ? 2 : 1);
  buildingDesc->SetText(wall->address);
  episodesBlock->setVisible(wall->hasEpisodes);
  ShowFavorite(Inject<IUserProfile>()->FavoriteWallData().contains(wall->id));
  // Tiles are added and not replaced, so a second pass would show each of them twice.
  if (!isFirst) return;
  CreatePois();
  if (wall->hasEpisodes) CreateEpisodes(episodeListener);
}

void WallHeader::CreatePois() {
  int count = 0;
  for (const QString& poi : wallData->pois) {
    // Empty names do not count towards the limit, and a list of nothing else hides the block.
    if (poi.isEmpty()) continue;
    Objects::Instantiate<Label>(poiTemplate, poiContent)->SetText(poi);
    if (++count == Constants::POI_SCROLL_ITEM_LIMIT) break;
  }
  poiBlock->setVisible(count > 0);
}

void WallHeader::CreateEpisodes(ICustomEventListener* episodeListener) {
  for (const auto& episode : wallData->episodes) {
    auto* tile = Objects::Instantiate<WallPopupEpisodeItem>(episodesTemplate, episodesRoot);
    tile->Setup(episode);
    tile->SetOneListener(episodeListener);
  }
}

void WallHeader::ShowFavorite(bool favorite) {
  addFavoriteButton->setVisible(!favorite);
  removeFavoriteButton->setVisible(favorite);
}

void WallHeader::SetFavorite(bool favorite) {
  if (!wallData) return uiSystem->ShowMessage(NO_WALL);
  // Must precede the request: with a full list SaveFavoriteWall calls undo before it returns, and
  // showing the mark afterwards would cover that.
  ShowFavorite(favorite);
  SaveFavoriteWall(favorite ? Post(addWallToFavorite) : Delete(deleteFavoriteRequest), wallData, favorite, this,
                   [=, this] { ShowFavorite(!favorite); });
}

void WallHeader::OnPressedExternalLocation() {
  // A known wall may still have no position; both cases end in the same message.
  const auto position = wallData ? wallData->indicatorPosition : nullptr;
  if (!position) return uiSystem->ShowMessage(NO_WALL);
  // Longitude goes first here, then latitude.
  Inject<ILocationSystem>()->OpenLocationExternal(position->longitude, position->latitude,
                                                  Constants::EXTERNAL_MAP_ZOOM);
}

QML_TYPE(WallPopupEpisodeItem)
QML_TYPE(WallHeader)
#include "moc_wall_header.cpp"
