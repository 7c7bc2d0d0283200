/*
 * Turns the user's actions on a conversation wall, and the events that other screens send back,
 * into requests and changes of the message history. Posts and check-ins go through SendPost, while
 * notices about moves and members go through SendSystemMessage; on success both add the returned
 * post to the history and reload the list. Events builds the table that OnEvent asks first, and
 * the message list gets only what the table did not handle.
 */
#include "chats/messages/chat_requests.h"
#include "chats/messages/chat_tags.h"
#include "chats/view/conversations_wall.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/chats_screens.h"
#include "posts/post_events.h"

namespace {
// Seconds that paging by scroll stays off after a post was added. A received page keeps it off for
// 0.5.
constexpr double PAUSE_AFTER_NEW_POST = 0.02;
/// Takes even the header off the screen.
constexpr double OUT_OF_SIGHT = 1.5;
}  // namespace

void ConversationsWall::OnChangeText() { sendButton->SetInteractable(!IsBlank(inputField->Text())); }

void ConversationsWall::OnPressedSendTextPost() {
  if (!conversationData) return uiSystem->ShowMessage(ChatTexts::NO_WALL);
  if (IsBlank(inputField->Text())) return uiSystem->ShowMessage("Your post is empty");
  // The loading icon does not stop the Enter key.
  if (uiSystem->IsLockedUI()) return;
  Run(SendPost(conversationData->id, {.text = ChatTags::FromTypedText(inputField->RichText())}));
}

void ConversationsWall::SendEmptyCheckInPost(PostPrivacyOptions postPrivacy) {
  Run(SendPost(wallData->id, {.privacyOptions = postPrivacy, .checkin = true}));
}

// The parameters are taken by value because the coroutine goes on after the caller's temporaries
// are gone.
Task ConversationsWall::SendPost(QString toWallId, NewPostBodyData body) {
  const auto busy = uiSystem->Busy();
  const auto post = co_await ChatMessage(sendPostRequest, toWallId, body).As<PostData>();
  // A failure skips OnNewPost, so the typed text stays in the field for another try.
  post ? OnNewPost(*post) : uiSystem->ShowMessage("Cannot send post for this wall");
}

// Serves both SendPost and the CREATE_NEW_POST event, so a post made on another screen clears the
// input field too.
void ConversationsWall::OnNewPost(const Ref<PostData>& post) {
  if (!post) return;
  // Must come before the reload and the move of the list, so that the scrolling they cause cannot
  // request a page. ResumePagingAfter switches paging on again.
  ignoreScrollMove = true;
  messages->history.AddPost(post, true);
  messages->Reload(true);
  OnPressedPostsOnTop();
  inputField->Clear();
  ResumePagingAfter(PAUSE_AFTER_NEW_POST);
}

void ConversationsWall::SendLocationChangeAsNewPost(const List<QString>& attachmentIds, bool isNewChat) {
  Run(SendSystemMessage({.text = ChatTags::WallMove(wallData->indicatorPosition), .attchmentIds = attachmentIds},
                        isNewChat));
}

void ConversationsWall::SendAddRemoveMemberAsNewPost(bool isAdd, const QString& userId, const QString& userName) {
  Run(SendSystemMessage({.text = ChatTags::AddRemoveMember({isAdd, userId, userName})}, false));
}

// Unlike SendPost, this leaves the input field and the paging flags alone, because the user typed
// nothing. With opensChat the invite item is settled before the post is added.
Task ConversationsWall::SendSystemMessage(NewPostBodyData body, bool opensChat) {
  const auto busy = uiSystem->Busy();
  const auto post = co_await ChatMessage(sendPostRequest, conversationData->id, body).As<PostData>();
  if (!post) co_return ReportFailure(post.Error());
  if (opensChat) CheckShowInviteFriendsBubble();
  messages->history.AddPost(*post, !opensChat);
  messages->Reload(true);
}

void ConversationsWall::OnPressedAddAttachment() {
  OpenForChat(Args::Of(ChatAttachmentsArgs{
      .wall = wallData, .chat = conversationData, .listener = this, .message = inputField->Text()}));
}

void ConversationsWall::OnPressedOpenChatSettings() {
  if (IsClosing()) return;
  // The conversation may still be null here; then nobody counts as the creator, and OpenForChat
  // tells the user.
  const bool isCreator = conversationData && ChatMembers::IsMe(conversationData->creatorId);
  OpenForChat(
      Args::Of(ConversationsWallSettingsArgs{.wall = wallData, .chat = conversationData, .isOwner = isCreator}));
}

// Checks the wall and the chat for its callers, whose arguments may already hold null pointers.
// The popup gets this wall as its listener, which brings its events to OnEvent.
void ConversationsWall::OpenForChat(const Args& args) {
  if (!wallData || !conversationData) return uiSystem->ShowMessage(ChatTexts::NO_WALL);
  if (auto* screen = uiSystem->ShowPopup<ICustomEventSender>(args.Owner(), true, args)) screen->SetOneListener(this);
}

EventTable ConversationsWall::Events() {
  using namespace ChatEvents;
  EventTable events;
  events
      .On<WallNewPostArgs>(PostEvents::CREATE_NEW_POST,
                           [this](const WallNewPostArgs& made) { OnNewPost(made.PostData); })
      .On<EventTextArgs>(UPDATE_TEXT, [this](const EventTextArgs& typed) { inputField->SetText(typed.text); })
      .On(ON_SEND_LOCATION, [this] { meClosingNow = false; })
      .On<PostIdArgs>(PostEvents::DELETE_POST,
                      [this](const PostIdArgs& deleted) {
                        messages->history.RemovePost(deleted.postId);
                        messages->Reload(true);
                      })
      .On<WallSettingArgs>(MEMBER_UPDATED, [this](const WallSettingArgs& setting) { Run(OnMembersUpdated(setting)); })
      .On<ChangeLocationArgs>(CHANGE_LOCATION, [this](const ChangeLocationArgs& moved) { OnLocationChanged(moved); })
      .On(SHOW_CHANGE_LOCATION,
          [this] {
            // The wall is only moved away, not closed, and the event is passed on to its own
            // listener. HIDE_CHANGE_LOCATION brings it back.
            Minimize(OUT_OF_SIGHT, false);
            SendEvent(SHOW_CHANGE_LOCATION);
          })
      .On(HIDE_CHANGE_LOCATION, [this] { Maximize(); })
      .On<WallSettingArgs>(TITLE_CHANGED,
                           [this](const WallSettingArgs& setting) {
                             // Shows the new title at once, without waiting for the fetch.
                             titleText->SetText(setting.title);
                             Run(FetchChatAgain());
                           })
      .On<ConversationDataArgs>(CONVERSATION_DATA_CHANGED,
                                [this](const ConversationDataArgs& news) { conversationData = news.conversationData; })
      .On(WALL_DELETED, [this] { Close(); });
  for (const char* name : {MUTED, UNMUTED, SETTING_CHANGED}) events.On(name, [this] { Run(FetchChatAgain()); });
  return events;
}

void ConversationsWall::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  if (!events.Handle(sender, evName, args)) messages->OnEvent(sender, evName, args);
}

Task ConversationsWall::OnMembersUpdated(WallSettingArgs change) {
  ShowMembers(change.users);
  for (const QString& id : change.addedRemovedMemberIds) {
    // Someone who was added is looked up in the new list. Someone who was removed is looked up in
    // the conversation held so far, so this loop must run before the fetch below. An id that is
    // not found gets no post.
    const auto member = ChatMembers::Find(change.isAdd ? change.users : conversationData->users, id);
    if (member) SendAddRemoveMemberAsNewPost(change.isAdd, id, member->name);
  }
  // The invite item is checked only after a successful fetch, and the list is reloaded only if
  // that item changed.
  if (co_await RequestGetConversationData(conversationData->id) && CheckShowInviteFriendsBubble()) {
    messages->Reload(true);
  }
}

void ConversationsWall::OnLocationChanged(const ChangeLocationArgs& change) {
  // Both must be replaced first, since the post sent below reads the new position from wallData
  // and its target from conversationData.
  conversationData = change.conversationData;
  wallData = change.wallData;
  addressText->SetText(conversationData->locationName);
  SendLocationChangeAsNewPost(change.attachmentIds, false);
  Run(FetchChatAgain());
}

Task ConversationsWall::FetchChatAgain() { co_await RequestGetConversationData(conversationData->id); }
