/*
 * Loads the user's chats into a recycled list and keeps the home screen informed of how many have
 * unread messages. Opening a chat minimizes this popup rather than closing it, and isUnderChat
 * marks that state until Maximize clears it and loads again. While the request runs, isLoadingData
 * replaces the rows with a single loading cell, so the list is reset or reloaded each time that
 * flag changes.
 */
#include "chats/list/conversations_list.h"

#include "chats/messages/chat_events.h"
#include "core/helpers/popup_paths.h"
#include "core/notifications/notification_content.h"
#include "core/notifications/notification_targets.h"
#include "core/rest/request.h"
#include "core/screens/i_home_screen.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/walls_screens.h"
#include "walls/choices/conversations_button.h"

void ConversationsList::Setup(const Args&) {
  // The server's next reply has the chat's unread count and puts it first.
  Inject<INotificationsManager>()->OnNewNotificationReceived.Subscribe(this, [this](const NotificationContent& push) {
    const bool aboutAChat =
        NotificationTargets::IsChatWall(push.userInfo) || NotificationTargets::IsChatMessage(push.userInfo);
    // Under a chat a reload would go unseen, and Maximize does one anyway.
    if (aboutAChat && !isUnderChat) Reload();
  });
  Reload();
}

void ConversationsList::Reload() {
  // One load at a time: a call during a running load is dropped, not queued.
  if (!loading.IsRunning()) loading = Run(Load());
}

Task ConversationsList::Load() {
  ShowEmptyState(false);
  co_await NextFrame();
  // Set before the list is reset, so that it asks for one loading cell and not for rows of the old
  // data.
  isLoadingData = true;
  recyclableScrollRect->IsInitialized() ? recyclableScrollRect->ResetData() : recyclableScrollRect->Initialize(this);

  const auto chats =
      co_await Get(getMyConversationsRequest).With("wallId", EMPTY_GUID).As<decltype(conversationData)>();
  isLoadingData = false;
  // A failed request leaves an empty list here: the empty state shows, the error is reported, and
  // the unread count keeps its former value.
  conversationData = chats.ValueOr();
  // The count below and the press handler read each chat without a null check.
  conversationData.Remove(nullptr);
  recyclableScrollRect->ReloadData(true);
  ShowEmptyState(conversationData.empty());
  if (!chats) co_return ReportFailure(chats.Error());
  SetUnreadChats(std::ranges::count_if(conversationData, [](const auto& chat) { return chat->unreadCount > 0; }));
}

void ConversationsList::ShowEmptyState(bool show) {
  noIndicators->setVisible(show);
  recyclableScrollRect->SetActive(!show);
}

void ConversationsList::SetUnreadChats(int count) {
  totalUnreadChats = count;
  auto* home = uiSystem->FindOpenedPopup<IHomeScreen>(Constants::POPUP_NAME_HOMEPANEL);
  if (home) home->SetChatsNotificationDotVisible(count);
}

CellPrototype ConversationsList::GetPrototypeCell(int) const {
  return isLoadingData ? CellPrototype(quickLoadIndicator) : chatCellTemplate;
}

void ConversationsList::SetCellData(ICell* cell, int cellIndex) {
  // The loading cell is no ConversationsButton, which keeps conversationData from being indexed
  // while it is shown.
  if (auto* row = cell->As<ConversationsButton>()) {
    row->Set(conversationData[cellIndex], [this](const Ref<ConversationData>& chat) { OnPressConversationWall(chat); });
  }
}

void ConversationsList::OnPressConversationWall(const Ref<ConversationData>& data) {
  // Counts chats, not messages: with 3 unread chats, opening one that has 5 unread messages leaves
  // 2.
  if (data->unreadCount > 0) SetUnreadChats(totalUnreadChats - 1);
  // A chat with fewer than two users leads to the invitation first, and this list does not listen
  // to that popup.
  if (data->users.Count() < 2) {
    uiSystem->Open(ChatInviteFriendsArgs{.chat = {.chat = data}}, true);
  } else {
    auto* chat = uiSystem->Open<ICustomEventSender>(ConversationsWallArgs{.chat = data}, true);
    // Lets the chat's SHOW_CHANGE_LOCATION event reach the table below, which minimizes the list
    // again.
    if (chat) chat->SetOneListener(this);
  }
  Minimize(1, false);
}

void ConversationsList::OnPressCreateNew() {
  uiSystem->Open(CreatePostAtPositionArgs{.creatingChat = true});
  Close();
}

void ConversationsList::Minimize(double heightFactor, bool instant) {
  isUnderChat = true;
  UIPopupBase::Minimize(heightFactor, instant);
}

void ConversationsList::Maximize() {
  isUnderChat = false;
  UIPopupBase::Maximize();
  Reload();
}

void ConversationsList::ShowAnimation(Callback onFinish, Callback onUpdate) {
  UIPopupBase::ShowAnimation(std::move(onFinish), std::move(onUpdate));
  // Hidden popups all come back together, but this one must stay down until its chat closes.
  if (isUnderChat) Minimize(1, true);
}

EventTable ConversationsList::Events() {
  EventTable events;
  events.On(ChatEvents::SHOW_CHANGE_LOCATION, [this] { Minimize(1, false); });
  return events;
}

void ConversationsList::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

QML_TYPE(ConversationsList)
#include "moc_conversations_list.cpp"
