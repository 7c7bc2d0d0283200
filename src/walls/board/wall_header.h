#pragma once

#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/rest/path_item_asset.h"
#include "core/screens/ui_system.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"
#include "ui/layout/pre_loading_rects.h"
#include "walls/wall_events.h"

/// The episode whose tile was tapped.
struct TapToEpisodeEventArgs {
  Ref<::EpisodeData> EpisodeData;
};

/// The tile of one episode.
class WallPopupEpisodeItem : public Component, public ICustomEventSender {
  Q_OBJECT
  FIELD(UrlImage*, image)
  FIELD(Label*, text)

 public:
  void Setup(const Ref<EpisodeData>& episode);
  Q_INVOKABLE void OnTapToEpisode() { SendEvent(WallEvents::TAP_TO_EPISODE, TapToEpisodeEventArgs{episodeData}); }

 private:
  Ref<EpisodeData> episodeData;
};

/// The head of the wall board: name, address, points of interest, episodes, the favourite mark and the way to a web
/// map.
class WallHeader : public Component {
  Q_OBJECT
  FIELD(PathItemAsset*, addWallToFavorite)
  FIELD(PathItemAsset*, deleteFavoriteRequest)
  FIELD(Label*, buildingName)
  FIELD(Label*, buildingDesc)
  FIELD(QQuickItem*, poiBlock)
  FIELD(QQuickItem*, poiContent)
  FIELD(QQmlComponent*, poiTemplate)
  FIELD(QQuickItem*, episodesBlock)
  FIELD(QQuickItem*, episodesRoot)
  FIELD(QQmlComponent*, episodesTemplate)
  FIELD(QQuickItem*, addFavoriteButton)
  FIELD(QQuickItem*, removeFavoriteButton)
  FIELD(PreLoadingRects*, preloader)

 public:
  static constexpr char NO_WALL[] = "Cannot get data for this wall";

  /// May be called again for the same wall; `episodeListener` hears the episodes' taps.
  void Show(const Ref<WallData>& wall, ICustomEventListener* episodeListener);
  /// The wall could not be had: its placeholders go, and the screen tells why.
  void ShowFailure() { preloader->Show(false); }

  Q_INVOKABLE void OnPressedAddToFavorites() { SetFavorite(true); }
  Q_INVOKABLE void OnPressedRemoveFromFavorites() { SetFavorite(false); }
  Q_INVOKABLE void OnPressedExternalLocation();

 private:
  void SetFavorite(bool favorite);
  void CreatePois();
  void CreateEpisodes(ICustomEventListener* episodeListener);
  void ShowFavorite(bool favorite);

  Inject<IUISystem> uiSystem;
  Ref<WallData> wallData;
};
