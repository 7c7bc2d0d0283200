#include "feed/explore/v3_explore_wall.h"

#include "core/helpers/popup_paths.h"
#include "core/map/map_navigation.h"
#include "map/map_events.h"

void V3ExploreWall::OnClickCreateNewPost() {
  SendEvent(HomeEvents::CREATE_NEW_POST);
  Close();
}

void V3ExploreWall::ShowSearchPopup() {
  Close();
  uiSystem->ShowPopup(Constants::POPUP_NAME_SEARCH_POPUP, true);
}

void V3ExploreWall::OnDestroyed() { MapNavigation::ReopenHomeIfUncovered(); }

void V3ExploreScrollHeaderController::OnCreated() {
  exploreWallBlockTypeSelector->OnExploreSelectorClickedAction.Subscribe(this, [this](BlockType type) {
    Objects::SetActive(categoriesBar, type == BlockType::Area);
    Objects::SetActive(noCategoriesSeparator, type != BlockType::Area);
    areaList->StopMovement();
    areaList->SetScrollPosition(0);
  });
}

void V3ExploreScrollHeaderController::LateUpdate() {
  const double offset = std::clamp(areaList->ScrollPosition(), 0.0, Rect().Height());
  if (offset != Rect().AnchoredPosition().y()) Rect().SetAnchoredY(offset);
}

QML_TYPE(V3ExploreWall)
QML_TYPE(V3ExploreScrollHeaderController)

#include "moc_v3_explore_wall.cpp"
