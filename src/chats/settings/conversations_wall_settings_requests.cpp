/*
 * Sends the changes made on the settings screen and passes on what the server has accepted. The
 * tasks are static and take their arguments by value, so they can finish after the screen has
 * gone: they read the request asset before the first wait, and afterwards touch the screen only if
 * the weak link still holds. A failed request leaves the member list and the chat data as they
 * were.
 */
#include "chats/messages/chat_requests.h"
#include "chats/settings/conversations_wall_settings.h"
#include "core/map/i_pins_manager.h"

// Each of these reads the screen while sending, and tests for it after the answer.

void ConversationsWallSettings::Errand::Report(const QString& evName, const Arg& args) const {
  // With the screen gone the sender is null, so listeners have to go by evName and args.
  if (listener) listener->OnEvent(screen, evName, args);
}

Task ConversationsWallSettings::Rename(Errand errand, QString title) {
  const auto reply =
      co_await ForChat(Post(errand.screen->addTitleRequest), errand.chatId).With("value", PercentEncode(title)).Send();
  if (reply) co_return errand.Report(ChatEvents::TITLE_CHANGED, WallSettingArgs{.title = title});
  Inject<IUISystem>()->ShowWarning(ChatTexts::TRY_AGAIN);
  ReportFailure(reply.Error());
}

Task ConversationsWallSettings::Mute(Errand errand, bool muted) {
  const auto screen = errand.screen;
  // Locked until the answer, so that a second press cannot overtake the first.
  screen->muteNotificationToggle->SetInteractable(false);
  const auto* asset = muted ? screen->addMuteNotificationRequest : screen->addUnmuteNotificationRequest;
  const auto reply = co_await ForChat(Post(asset), errand.chatId).Send();
  // Comes before the reply is tested, so a failure unlocks the toggle too.
  if (screen) screen->muteNotificationToggle->SetInteractable(true);
  if (!reply) co_return Inject<IUISystem>()->ShowWarning(ChatTexts::TRY_AGAIN);
  errand.Report(muted ? ChatEvents::MUTED : ChatEvents::UNMUTED);
}

Task ConversationsWallSettings::ChangeMembers(Errand errand, bool isAdd, UserList users) {
  if (users.empty()) co_return;
  const List<QString> ids = ChatMembers::Ids(users);
  // Only a removal shows as busy, and it stays so until the task ends.
  const auto busy = isAdd ? ScopeGuard() : Inject<IUISystem>()->Busy();
  const auto request = isAdd ? Post(errand.screen->addMemberRequest) : Delete(errand.screen->deleteMemberRequest);
  const auto reply = co_await ForChat(request, errand.chatId).Body(ids).Send();
  if (!reply) co_return ReportFailure(reply.Error());

  UserList& members = *errand.members;
  // Done for additions too, so nobody is listed twice: A, B with B and C added becomes A, then A,
  // B, C.
  members.RemoveIf([&](const auto& member) { return ids.Contains(member->id); });
  if (isAdd) members.Append(users);
  if (errand.screen) errand.screen->ShowMembers();
  errand.Report(
      ChatEvents::MEMBER_UPDATED,
      WallSettingArgs{
          .users = members, .usersIds = ChatMembers::Ids(members), .isAdd = isAdd, .addedRemovedMemberIds = ids});
}

Task ConversationsWallSettings::DeleteChat(Errand errand) {
  const Inject<IUISystem> ui;
  const auto busy = ui->Busy();
  if (!co_await ForChat(Delete(errand.screen->deleteWallRequest), errand.chatId).Send()) {
    co_return ui->ShowWarning(ChatTexts::TRY_AGAIN);
  }
  errand.Report(ChatEvents::WALL_DELETED);
  Inject<IPinsManager>()->RefreshWallPins(true);
  // There is no chat left to rename.
  if (errand.screen) errand.screen->UIPopupBase::Close();
}

Task ConversationsWallSettings::RenewLink(Errand errand) {
  const Inject<IUISystem> ui;
  const auto chat = co_await ForChat(Post(errand.screen->renewChatLinkRequest), errand.chatId).As<ConversationData>();
  if (!chat) co_return ui->ShowWarning("Cannot renew chat link");
  ui->ShowMessage("Renewed chat link");
  // Comes before the test for the screen, so the listener gets the new chat data in either case.
  errand.Report(ChatEvents::CONVERSATION_DATA_CHANGED, ConversationDataArgs{*chat});
  if (!errand.screen) co_return;
  errand.screen->conversationData = *chat;
  errand.screen->ShowInvitation();
}
