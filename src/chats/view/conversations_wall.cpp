/*
 * Opens a chat and shows its title, members and location. Setup takes whatever the opener has, and
 * InitializeScrollRect requests the missing chat and wall before SetupWallData shows them and asks
 * for messages. The list reads conversationData and wallData through a callback, so cells filled
 * later see replaced data without further steps. Minimizing brings the map pins back and locks the
 * input; it is unlocked once maximizing has ended.
 */
#include "chats/view/conversations_wall.h"

#include "chats/messages/chat_requests.h"
#include "core/helpers/popup_paths.h"
#include "core/map/i_pins_manager.h"
#include "core/map/map_navigation.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/popup_drag_panel_controller.h"
#include "core/screens/records/chats_screens.h"
#include "engine/tween/tween.h"

namespace {
constexpr double MENTION_DELAY = 0.25;
}  // namespace

void ConversationsWall::Setup(const Args& args) {
  const auto opened = args.Opened<ConversationsWallArgs>();
  wallData = opened.wall;
  conversationData = opened.chat;
  // The chat's own id comes first; a wall's id or the given chat id stands in until the chat is
  // loaded.
  wallId = conversationData ? conversationData->id : wallData ? wallData->id : opened.chatId;
  if (opened.snapshotIds) {
    messages->history.MarkInitialLocationSet();
    SendLocationChangeAsNewPost(*opened.snapshotIds, true);
  }
  openSettings = opened.openSettings;

  Inject<INotificationsManager>()->OnNewNotificationReceived.Subscribe(this, [this](const NotificationContent& push) {
    // Notifications for other chats are left alone.
    if (push.userInfo.value("wallId") == wallId) PullToRefresh();
  });
  messages->onPulled.Subscribe(this, &ConversationsWall::PullToRefresh);
  messages->onReachedEnd.Subscribe(this, &ConversationsWall::ReachedScrollEnd);
  messages->onInviteFriends.Subscribe(this, &ConversationsWall::OnPressedOpenChatSettings);
  inputField->onValueChanged.Subscribe(this, &ConversationsWall::OnChangeText);
  OnChangeText();
  Run(InitializeScrollRect());
}

Task ConversationsWall::InitializeScrollRect() {
  co_await NextFrame();
  messages->Initialize([this] { return ChatMessageList::Subject{conversationData, wallData}; });
  // Worked out before the chat is requested: a chat that had to be fetched needs its wall fetched
  // too, even if the opener gave one.
  const bool needsWall = !conversationData || !wallData;
  if (!conversationData && !co_await RequestGetConversationData(wallId)) co_return;
  if (needsWall && !co_await RequestWallInfo()) co_return;
  SetupWallData();
}

Async<bool> ConversationsWall::RequestGetConversationData(QString conversationId) {
  // Held until the coroutine ends, so a failure releases it too.
  const auto busy = uiSystem->Busy();
  const auto chat = co_await ForChat(Get(getConversationDatasRequest), conversationId).As<ConversationData>();
  if (!chat) {
    ReportFailure(chat.Error());
    co_return false;
  }
  conversationData = *chat;
  co_return true;
}

Async<bool> ConversationsWall::RequestWallInfo() {
  // The chat names its wall, so conversationData has to be there before this is called.
  const auto wall = co_await FetchChatWall(getWallDataRequestFromWallId, conversationData->wallId);
  if (!wall) co_return false;
  wallData = wall;
  wallId = conversationData->id;
  co_return true;
}

void ConversationsWall::SetupWallData() {
  titleText->SetText(conversationData->title);
  addressText->SetText(conversationData->locationName);
  ShowMembers(conversationData->users);
  Run(RequestPostsInfo(WallPostsDirection::Down, "", true));
  if (openSettings) OnPressedOpenChatSettings();
}

void ConversationsWall::ShowMembers(const UserList& users) {
  members->SetupIconAndText(users);
  UserList others = users;
  others.RemoveIf([](const auto& user) { return !user || ChatMembers::IsMe(user); });
  // The callback holds its own copy of the list, since users may be gone when the delay has run
  // out.
  After(MENTION_DELAY, [this, others] { mentionAssist->Setup({others}); });
}

// Empty while the chat is not loaded or when no creator is found.
QString ConversationsWall::GetConversationCreatorName() const {
  const auto creator = conversationData ? ChatMembers::Creator(*conversationData) : nullptr;
  return creator ? creator->name : "";
}

bool ConversationsWall::IsUserRestricted(const SimpleWallData& wall) {
  // Being among the allowed users lifts the restriction for that user.
  return wall.isRestricted && !wall.allowedUsers.Contains(Inject<IUserProfile>()->UserId());
}

Task ConversationsWall::ShowLocation() {
  if (!conversationData) co_return uiSystem->ShowMessage(ChatTexts::NO_WALL);
  // A wall without a position is fetched again; if it still has none, the map is not opened.
  if ((!wallData || !wallData->indicatorPosition) && !co_await RequestWallInfo()) co_return;
  if (!wallData->indicatorPosition) co_return;
  Minimize(1, false);
  uiSystem->HidePopup(Constants::POPUP_NAME_HOMEPANEL);
  MapNavigation::ShowPlace({.position = wallData->indicatorPosition->ToLatLong(), .wallId = wallId, .lockInput = true});
}

void ConversationsWall::OnBeginMinimize() {
  const Inject<IPinsManager> pinsManager;
  pinsManager->DontRefresh = false;
  pinsManager->ShowPins(true);
  inputField->SetInteractable(false);
  Tweens::Fade(inputBlock, 0, 0.5).SetEase(Ease::OutQuint);
  if (!popupDragPanel) return;
  // Clears the listeners first, so that minimizing again does not add a second pair.
  popupDragPanel->RemoveDragListeners();
  popupDragPanel->AddDragListener([this] { Maximize(); }, [this] { Close(); });
}

void ConversationsWall::OnBeginMaximize() {
  // The fade out takes 0.5 seconds and may still be running; left alive it would work against this
  // one.
  Tweens::Kill(inputBlock);
  Tweens::Fade(inputBlock, 1, 0.25).SetEase(Ease::InQuint);
}

void ConversationsWall::OnEndMaximize() {
  const Inject<IPinsManager> pinsManager;
  pinsManager->DontRefresh = false;
  pinsManager->RefreshWallPins(true);
  inputField->SetInteractable(true);
}

void ConversationsWall::Close() {
  if (IsClosing()) return;
  showPostRoutine.Stop();
  uiSystem->MaximizePopup(Constants::POPUP_NAME_CONVERSATION_LIST);
  WallPopupBase::Close();
}

void ConversationsWall::ShowLeftChatNoticePopup() {
  Close();
  uiSystem->Open(LeftChatNoticeArgs{}, true);
}

void ConversationsWall::OnDestroyed() { MapNavigation::ReopenHomeIfUncovered(); }

QML_TYPE(ConversationsWall)
#include "moc_conversations_wall.cpp"
