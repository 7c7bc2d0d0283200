/*
 * Shows a pin move as a sentence with the address of the new place. The address comes from the
 * wall known for the message, or from a lookup of the position written in its text. A press on the
 * picture or the address opens the map at that wall.
 */
#include "chats/cells/v2_chat_location_change_item.h"

#include "chats/messages/chat_members.h"
#include "chats/messages/chat_tags.h"

void V2ChatLocationChangeItem::SetData(const Ref<PostData>& post, const Ref<SimpleWallData>& wall) {
  Bind(post, "Image");
  defaultImagePanel->setVisible(post->attachments.empty());
  locationSetText->SetMarkup(ChatMembers::IsMe(post->userInfo)
                                 ? "You set chat pin location."
                                 : Naming("<b>{0}</b> has set chat pin location.", NameOf(post->userInfo)));

  // The wall is kept on the post, where both the address below and a later press look for it.
  if (IsAtPin(post->geoPointTag, wall)) post->wall = wall;
  if (post->wall) return ShowAddress(post->wall->address);
  // Hides the address of the message shown before; ShowAddress brings the label back.
  locationText->SetActive(false);
  LookUpWall(ChatTags::ReadWallMove(post->text));
}

EventTable V2ChatLocationChangeItem::Events() {
  EventTable events;
  events.On(AttachmentEvents::PREVIEW_ME, [this] { OnLocationClicked(); });
  return events;
}

void V2ChatLocationChangeItem::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V2ChatLocationChangeItem::OnLocationClicked() {
  // Without a wall on the post a press does nothing.
  if (postData->wall) ShowOnMap(postData->wall->indicatorPosition);
}

void V2ChatLocationChangeItem::ShowAddress(const QString& address) {
  locationText->SetText(address);
  locationText->SetActive(true);
}

QML_TYPE(V2ChatLocationChangeItem)
#include "moc_v2_chat_location_change_item.cpp"
