/*
 * Opens the new-conversation screen for a place picked on the map. A confirmed point is first
 * resolved to its wall, while PlaceFreePin passes the bare position without a request.
 */
#include "walls/picker/create_friend_pin_popup.h"

#include "core/data/wall_data.h"
#include "core/map/wrld_map_helper.h"
#include "core/screens/records/chats_screens.h"

void CreateFriendPinPopup::OnPressSelectLocation() { Run(RequestWallInfo(WrldMapHelper::CurrentLocation())); }

void CreateFriendPinPopup::PlaceFreePin(const LatLongAltitude& location) {
  uiSystem->Open(ConversationsNewArgs{.position = location});
}

Task CreateFriendPinPopup::RequestWallInfo(LatLongAltitude location) {
  const auto busy = uiSystem->Busy();
  const auto wall = co_await Get(getWallDataRequest).With("point", location).As<WallData>();
  // The picker stays open on failure, so the user can try again or move on.
  if (!wall) co_return uiSystem->ShowMessage("Cannot get data for this wall");
  uiSystem->Open(ConversationsNewArgs{.wall = *wall, .position = location});
}

QML_TYPE(CreateFriendPinPopup)
#include "moc_create_friend_pin_popup.cpp"
