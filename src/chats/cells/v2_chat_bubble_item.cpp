/*
 * Fills a chat bubble from a message: author, text, place and attachments. The address comes from
 * the message's wall if it has one, else from the chat's wall when the positions match, else from
 * a lookup. Events go to this cell's own table first and, if it has no use for them, to the
 * preview, whose video news comes back to be passed to the listener.
 */
#include "chats/cells/v2_chat_bubble_item.h"

#include "chats/messages/chat_members.h"
#include "chats/messages/chat_tags.h"
#include "core/helpers/text_helper.h"
#include "posts/post_text.h"

void V2ChatBubbleItem::OnCreated() {
  preview->onVideoEvent.Subscribe(this, [this](QObject* view, const QString& evName) {
    if (listener) listener->OnEvent(view, evName, {});
  });
}

void V2ChatBubbleItem::SetPostData(const Ref<PostData>& post, const Ref<SimpleWallData>& wall) {
  // Comes first, so that a wait begun for the earlier message cannot open the viewer over the new
  // one.
  preview->Reset();
  Bind(post, "");
  const bool mine = ChatMembers::IsMe(post->userInfo);
  if (!mine) ShowAuthor(post->userInfo);
  moreAttachmentsPanel->setVisible(post->attachments.Count() > 1);

  const bool hasText = !post->text.isEmpty();
  // Must be set before ShowLocationLine, which picks the position and the label by it.
  isLocationSharing = ChatTags::HasLocationSharing(post->text);
  chatText->SetMarkup(TextHelper::ProcessURLs(ChatTags::WithoutLocationSharing(post->text)));
  chatText->SetActive(hasText);
  ShowLocationLine(wall);
  // Has to follow SetMarkup: for an own message it recolours the mentions and links in the markup
  // that chatText then holds.
  chatBubbleAppearanceController->SetOwnership(mine, isLocationSharing || !post->attachments.empty(), hasText);
}

void V2ChatBubbleItem::ShowAuthor(const Ref<UserProfileData>& author) {
  usernameText->SetText(NameOf(author));
  const QString picture = author ? author->profilePicture : QString();
  // The same picture is not loaded again when the cell is refilled, unless the image is still
  // empty.
  if (picture != profilePictureImage->Url() || profilePictureImage->IsEmpty()) profilePictureImage->Load(picture);
}

void V2ChatBubbleItem::ShowLocationLine(const Ref<SimpleWallData>& chatWall) {
  Objects::SetActive<QQuickItem>({postAddressText, postAddressPin, locationSharingAddressText}, false);
  // Cleared along with the labels, so that a message without attachments does not keep the place
  // of the one before.
  clickingGeoPointDataToUse = nullptr;
  if (postData->attachments.empty()) return;

  clickingGeoPointDataToUse = postData->wall ? postData->wall->indicatorPosition : OwnPosition();
  if (!postData->wall && !isLocationSharing) {
    if (!clickingGeoPointDataToUse) return Log::Info(Format("No Location Data found for index {0}", CellIndex()));
    // A message sent from the chat's pin takes over the chat's wall, which spares a lookup now and
    // whenever this post is shown again.
    if (IsAtPin(clickingGeoPointDataToUse, chatWall)) postData->wall = chatWall;
  }
  postData->wall ? ShowAddress(postData->wall->address) : LookUpWall(clickingGeoPointDataToUse);
}

Ref<GeoPointData> V2ChatBubbleItem::OwnPosition() const {
  // The order is the precedence: a shared location in the text, then the geo tag, then the plain
  // location.
  if (isLocationSharing) return ChatTags::ReadLocationSharing(postData->text);
  if (HasPosition(postData->geoPointTag)) return postData->geoPointTag;
  return HasPosition(postData->location) ? postData->location : nullptr;
}

void V2ChatBubbleItem::ShowAddress(const QString& address) {
  Label* line = isLocationSharing ? locationSharingAddressText : postAddressText;
  line->SetText(address);
  line->SetActive(true);
  postAddressPin->setVisible(!isLocationSharing);
}

EventTable V2ChatBubbleItem::Events() {
  EventTable events;
  events.On(AttachmentEvents::PREVIEW_ME, [this] {
    isLocationSharing ? ShowOnMap(clickingGeoPointDataToUse) : preview->Open(postData, AttachmentView());
  });
  return events;
}

void V2ChatBubbleItem::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  if (!events.Handle(sender, evName, args)) preview->OnEvent(sender, evName, args);
}

void V2ChatBubbleItem::OnPressHyperlink(const QString& info) {
  // Mentions carry a user id in their link, so whatever is not a web address is taken for one.
  if (!PostText::OpenIfWebAddress(info)) ShowUserProfile(info);
}

QML_TYPE(V2ChatBubbleItem)
#include "moc_v2_chat_bubble_item.cpp"
