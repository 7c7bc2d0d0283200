/*
 * Backs the two popups beside a post in the feed: one hands its place to the app's map or an
 * external one, the other sends a spam report. Setup copies what the popup was opened with, and
 * the click handlers work from those copies.
 */
#include "feed/pager/post_side_popups.h"

#include "core/map/i_location_system.h"
#include "core/map/map_navigation.h"
#include "core/map/zooms.h"
#include "core/screens/records/feed_screens.h"
#include "engine/text/format.h"
#include "posts/post_report.h"

void V3FeedPostMapPopup::Setup(const Args& args) {
  const auto opened = args.Opened<FeedPostMapArgs>();
  if (const auto& wall = opened.wall) {
    wallId = wall->id;
    position = wall->indicatorPosition;
  }
  // Runs after the wall so that the post's own location wins. A post without one keeps the wall's
  // position, while wallId comes from the wall either way.
  if (const auto& post = opened.post) {
    if (HasPosition(post->location)) position = post->location;
    miniMap->Initialize(post);
  }
}

void V3FeedPostMapPopup::OnGoToLocationClicked() {
  if (!HasPosition(position)) return;
  // Screens hidden behind the feed, as under a user's journey, would come back and cover the flight.
  uiSystem->CloseAllOpenedPopupsExceptHome(true, false);
  MapNavigation::ShowPlace({.position = position->ToLatLong(), .wallId = wallId});
}

void V3FeedPostMapPopup::OnOpenMap() {
  if (!HasPosition(position)) return;
  // Longitude goes first here, unlike the usual order.
  Inject<ILocationSystem>()->OpenLocationExternal(position->longitude, position->latitude,
                                                  Constants::EXTERNAL_MAP_ZOOM);
}

void V3FeedPostPropertiesPopup::Setup(const Args& args) {
  const auto opened = args.Opened<FeedPostPropertiesArgs>();
  wallData = opened.wall;
  postData = opened.post;
}

Task V3FeedPostPropertiesPopup::Report() {
  // A post opened without a wall is reported under the empty GUID.
  const QString wallId = wallData ? wallData->id : EMPTY_GUID;
  const bool sent = co_await PostReport::Send(sendReportRequest, wallId, postData->postId, ReportType::Spam);
  // Success and failure differ only in the message; the popup closes after both.
  uiSystem->ShowMessage(sent ? "Thank you.\nWe appreciate your feedback" : PostReport::FAILED);
  Close();
}

QML_TYPE(V3FeedPostMapPopup)
QML_TYPE(V3FeedPostPropertiesPopup)

#include "moc_post_side_popups.cpp"
