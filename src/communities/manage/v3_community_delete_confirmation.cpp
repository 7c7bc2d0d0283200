/*
 * Guards the deletion of a community behind a typed word, then sends the request and tells the
 * listener.
 */
#include "communities/manage/v3_community_delete_confirmation.h"

#include "core/events/community_events.h"
#include "core/screens/records/communities_screens.h"

void V3CommunityDeleteConfirmation::Setup(const Args& args) {
  TakeOpened<CommunityDeleteConfirmationArgs>(args);
  deleteButton->SetInteractable(false);
  deleteInputField->onValueChanged.Subscribe(
      this, [this](const QString& text) { deleteButton->SetInteractable(text == DELETE); });
}

Task V3CommunityDeleteConfirmation::DeleteCommunity() {
  if (!co_await Blocking(Here(Delete(deleteCommunityRequest)).Send())) co_return;
  // The record's flags are cleared before the event, so whoever handles it already finds a user
  // without rights. A failed request returns earlier and leaves the popup open.
  communityData->isCurrentUserAdmin = false;
  communityData->isCurrentUserMember = false;
  SendEvent(CommunityEvents::DATA_DELETE, CommunityArgs{communityData});
  Close();
}

QML_TYPE(V3CommunityDeleteConfirmation)

#include "moc_v3_community_delete_confirmation.cpp"
