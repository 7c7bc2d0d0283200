/*
 * Feeds a recycling list from the chat history. The list asks for a template by item index, and
 * SetCellData fills the cell with the message and the current Subject. Item indexes can shift when
 * the history changes at its start, which ChangeInPlace makes up for by following one message by
 * its id. Video events from the bubbles go to ChatVideos, while pulls, reached ends and
 * invitations are raised for the owner.
 */
#include "chats/view/chat_message_list.h"

#include "chats/cells/chat_system_lines.h"
#include "chats/cells/v2_chat_bubble_item.h"
#include "chats/cells/v2_chat_location_change_item.h"
#include "chats/messages/chat_tags.h"
#include "posts/attachments/post_graphic_item_video.h"

void ChatMessageList::Initialize(std::function<Subject()> readSubject) {
  subject = std::move(readSubject);
  list->Initialize(this);
  list->onValueChanged.Subscribe(this, [this] {
    // A list 800 high counts as scrolled away beyond 400; the signal goes out only when that
    // answer changes.
    const bool away = list->ScrollPosition() > list->height() / 2;
    if (std::exchange(scrolledAway, away) != away) Q_EMIT scrolledAwayChanged();
  });
}

void ChatMessageList::ChangeInPlace(const std::function<bool()>& change) {
  // A reader at the newest message stays there and sees what arrives.
  const int before = list->ScrollPosition() < 1 ? -1 : FirstMessageInView();
  // Held by Ref since the change may drop the message from the history, and its postId is needed
  // to look it up again.
  const Ref<PostData> anchor = history.MessageAt(before);
  // From the list, since after the change the anchor may lie beyond the viewport.
  const auto lowerEdge = [this](int item) {
    return list->CellPosition(item)->y() + list->GetCellAtIndex(item).transform->height();
  };
  const double edge = anchor ? lowerEdge(before) : 0;
  if (!change()) return;
  Reload(true);

  const int after = anchor ? history.ItemOf(anchor->postId) : -1;
  // Shifts the list by as much as the message has moved. With position 300 and its edge at 500
  // before and 620 after, the list goes to 300 + 500 - 620 = 180. A message that is gone or has no
  // cell leaves the position alone.
  if (after >= 0 && list->GetCellAtIndex(after))
    list->SetScrollPosition(list->ScrollPosition() + edge - lowerEdge(after));
}

int ChatMessageList::FirstMessageInView() const {
  const QRectF view = list->Rect().ScreenRect();
  for (int item = 0; item < ItemsCount(); ++item) {
    const CellItem cell = list->GetCellAtIndex(item);
    // An item may have no cell at the moment, and the loading indicators have no message to hold
    // on to.
    if (cell && history.MessageAt(item) && RectTransform(cell.transform).ScreenRect().intersects(view)) return item;
  }
  return -1;
}

void ChatMessageList::ScrollTo(int item, double offset) {
  // Set before the call, as ScrolledToCell pulses only the item noted here, and only once.
  scrollToIndex = item;
  list->ScrollToCell(item, true, false, 1, offset);
}

void ChatMessageList::ScrolledToCell(ICell* cell, int cellIndex) {
  if (cellIndex != scrollToIndex) return;
  scrollToIndex = -1;
  if (auto* item = cell->As<V2BaseChatItem>()) item->Pulse();
}

CellPrototype ChatMessageList::GetPrototypeCell(int cellIndex) const {
  switch (history.KindAt(cellIndex)) {
    case ChatHistory::ItemKind::LoadingNewer: return newerIndicator;
    case ChatHistory::ItemKind::LoadingOlder: return olderIndicator;
    case ChatHistory::ItemKind::ChatStart: return chatStartTemplate;
    default: return TemplateFor(*history.MessageAt(cellIndex));
  }
}

QQmlComponent* ChatMessageList::TemplateFor(const PostData& message) const {
  // System lines are posts too, told apart by their text.
  switch (ChatTags::Classify(message.text)) {
    case ChatTags::Kind::InviteFriends: return inviteFriendsTemplate;
    case ChatTags::Kind::LocationChange: return locationChangeTemplate;
    case ChatTags::Kind::AddRemoveMember: return addRemoveMemberTemplate;
    default: return bubbleTemplate;
  }
}

void ChatMessageList::SetCellData(ICell* cell, int cellIndex) {
  // Read anew for each cell, because the owner may replace its chat and wall.
  const Subject about = subject();
  const Ref<PostData> message = history.MessageAt(cellIndex);
  if (auto* start = cell->As<V2ChatStartItem>()) {
    start->SetData(*about.chat);
  } else if (auto* invite = cell->As<V2ChatInviteFriendsItem>()) {
    invite->SetData(message->postTime, [this] { onInviteFriends.Raise(); });
  } else if (auto* move = cell->As<V2ChatLocationChangeItem>()) {
    history.MarkInitialLocationSet();
    move->SetData(message, about.wall);
  } else if (auto* member = cell->As<V2ChatAddRemoveMemberItem>()) {
    member->SetAddRemoveMember(*message);
  } else if (auto* bubble = cell->As<V2ChatBubbleItem>()) {
    // The item may have no video now, so its old view is dropped before the attachment is looked
    // at.
    videos.Forget(cellIndex);
    bubble->SetPostData(message, about.wall);
    if (auto* video = qobject_cast<PostGraphicItemVideo*>(bubble->AttachmentView())) videos.Register(cellIndex, video);
  }
}

void ChatMessageList::CellCreated(int, ICell* cell, QQuickItem*) {
  // Done once per created cell; refilling it in SetCellData does not repeat this.
  if (auto* bubble = cell->As<V2ChatBubbleItem>()) bubble->SetOneListener(this);
}

EventTable ChatMessageList::Events() {
  EventTable events;
  events.On(AttachmentEvents::VIDEO_PLAY, [this](QObject* sender) { videos.OnPlayingChanged(sender, true); })
      .On(AttachmentEvents::VIDEO_STOP, [this](QObject* sender) { videos.OnPlayingChanged(sender, false); });
  return events;
}

void ChatMessageList::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

QML_TYPE(ChatMessageList)
#include "moc_chat_message_list.cpp"
