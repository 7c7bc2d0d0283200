/*
 * Lets the user move a chat to another point. Setup brings the map to the chat's present wall, the
 * inherited lookup follows the map, and MoveChat carries out the change. The listener hears when
 * the screen opens and closes, and in between of a move that changes the place name.
 */
#include "chats/settings/conversation_change_location.h"

#include "chats/messages/chat_events.h"
#include "chats/messages/chat_requests.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/screens/records/chats_screens.h"

void ConversationChangeLocation::Setup(const Args& args) {
  ChatPlacePicker::Setup(args);
  const auto opened = args.Opened<ConversationsChangeLocationArgs>();
  // The listener and the chat are set before the lines below, since SendEvent needs the one and
  // GoToChat reads the wall id from the other.
  SetOneListener(opened.listener);
  conversationData = opened.chat;
  Run(GoToChat(opened.wall));
  SendEvent(ChatEvents::SHOW_CHANGE_LOCATION);
}

Task ConversationChangeLocation::GoToChat(Ref<WallData> wall) {
  // A wall that came with a position saves the request. If the fetch fails, FetchChatWall has told
  // the user and the map stays where it is.
  if (!wall || !wall->indicatorPosition) {
    wall = co_await FetchChatWall(getWallDataRequestFromWallId, conversationData->wallId);
  }
  if (wall && wall->indicatorPosition) {
    Inject<IWrldMapController>()->SetPosition(wall->indicatorPosition->ToLatLong(), false);
  }
  // A map that was already there reports no movement.
  OnMapChangePosition();
}

Task ConversationChangeLocation::MoveChat(LatLong point) {
  const auto busy = uiSystem->Busy();
  inProcess = true;
  // The wall is fetched before the chat is moved, so a failure here leaves the chat where it was.
  const auto wall = co_await Get(getWallDataRequest).With("point", point).As<WallData>();
  if (!wall) co_return GiveUp(wall.Error());
  const auto chat = co_await ForChat(Post(postChangeLocationRequest), conversationData->id)
                        .With("point", point)
                        .As<ConversationData>();
  if (!chat) co_return GiveUp(chat.Error());

  // The chat has moved, so the move is told even without its picture.
  const QImage picture = co_await TakeLocationSnapshot(point);
  const auto attachmentIds = co_await Upload(picture);
  // Compares the server's answer with the chat as it was opened: a move within the same place name
  // sends no event. After a failed upload the event carries an empty list of attachments.
  if (chat->locationName != conversationData->locationName) {
    SendEvent(ChatEvents::CHANGE_LOCATION, ChangeLocationArgs{*chat, *wall, attachmentIds.value_or(List<QString>())});
  }
  inProcess = false;
  Close();
}

void ConversationChangeLocation::GiveUp(const RequestFailure& failure) {
  // Failure leaves the screen open, so the mark must be cleared here as it is at the end of
  // MoveChat.
  inProcess = false;
  ReportFailure(failure);
  uiSystem->ShowMessage(ChatTexts::NO_WALL);
}

void ConversationChangeLocation::Close() {
  // Keeps the hide event to one for each closing.
  if (IsClosing()) return;
  ChatPlacePicker::Close();
  SendEvent(ChatEvents::HIDE_CHANGE_LOCATION);
}

QML_TYPE(ConversationChangeLocation)
#include "moc_conversation_change_location.cpp"
