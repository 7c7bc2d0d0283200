/*
 * Looks up the address under the map's pin whenever new coordinates arrive, with the newest point
 * replacing any lookup still under way, and uploads a picture through an attachment view built on
 * the backstage item.
 */
#include "chats/messages/chat_place_picker.h"

#include "posts/attachments/uploading_send.h"

namespace {
constexpr char LOADING[] = "Loading...";
constexpr char NO_DATA[] = "??????";
}  // namespace

void ChatPlacePicker::OnReceiveCoords(double latitude, double longitude) {
  lastLatLong = {latitude, longitude};
  // Both the coroutine and its request end first, so a late answer for the previous point cannot
  // overwrite the new one's address.
  lookup.Stop();
  lastOperation.Abort();
  if (lastLatLong != LatLong()) lookup = Run(LookUpWall());
}

Task ChatPlacePicker::LookUpWall() {
  addressText->SetText(LOADING);
  OnPlaceChanged(nullptr);
  const auto wall = co_await Get(getWallDataRequest).With("point", lastLatLong).Track(lastOperation).As<WallData>();
  addressText->SetText(wall ? wall->address : NO_DATA);
  wall ? OnPlaceChanged(*wall) : ReportFailure(wall.Error());
}

Async<std::optional<List<QString>>> ChatPlacePicker::Upload(QImage picture) {
  Objects::RemoveChildren(backstage);
  const AttachmentViews views{PostGraphicItemBase::Create(MediaType::Photo, backstage)};
  views[0]->Setup({picture});
  co_return co_await WaitForUploads(views);
}

#include "moc_chat_place_picker.cpp"
