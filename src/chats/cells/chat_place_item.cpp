/*
 * Shows a message with its picture and finds its place through a request that may answer late. The
 * cell can be given another message in the meantime, so LookUpWall holds on to the message it
 * asked for, and ShowOnMap uses the wall that the answer has stored there.
 */
#include "chats/cells/chat_place_item.h"

#include "core/helpers/popup_paths.h"
#include "core/map/map_navigation.h"
#include "core/rest/request.h"
#include "core/screens/ui_system.h"
#include "posts/attachments/post_graphic_item_video.h"

void ChatPlaceItem::Bind(const Ref<PostData>& post, const QString& reloadTag) {
  postData = post;
  ShowTime(post->postTime);
  attachmentPanel->setVisible(!post->attachments.empty());
  postGraphicController = graphicItemPooler->ShowFirst(*post, this);
  if (auto* video = qobject_cast<PostGraphicItemVideo*>(AttachmentView())) video->SetVideoState(true, true);
  Run(MeasureNextFrame(reloadTag));
}

// The tag is passed by value, since the coroutine goes on after Bind has returned.
Task ChatPlaceItem::MeasureNextFrame(QString reloadTag) {
  co_await NextFrame();
  ReloadOwnCell(reloadTag);
}

void ChatPlaceItem::LookUpWall(const Ref<GeoPointData>& point) {
  if (!point) return;
  Get(getWallDataRequest).With("point", *point).As<SimpleWallData>().Then(this, [this, post = postData](auto& wall) {
    if (!wall) return ReportFailure(wall.Error());
    post->wall = *wall;
    // If message A is answered when the cell shows B, A keeps its wall and B's address stays on
    // screen.
    if (post == postData) ShowAddress(wall->address);
  });
}

void ChatPlaceItem::ShowOnMap(const Ref<GeoPointData>& position) {
  if (!position || !postData->wall) return;
  const Inject<IUISystem> uiSystem;
  uiSystem->HidePopup(Constants::POPUP_NAME_HOMEPANEL);
  uiSystem->MinimizePopup(uiSystem->CurrentPopup());
  MapNavigation::ShowPlace({.position = position->ToLatLong(), .wallId = postData->wall->id, .lockInput = true});
}

bool ChatPlaceItem::IsAtPin(const Ref<GeoPointData>& point, const Ref<SimpleWallData>& wall) {
  // A missing point, wall or pin gives false.
  return point && wall && wall->indicatorPosition && point->ToLatLong() == wall->indicatorPosition->ToLatLong();
}

#include "moc_chat_place_item.cpp"
