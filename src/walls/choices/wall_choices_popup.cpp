/*
 * Builds the list of a place's chats and leads to the wall that the user picks. Setup starts one
 * request per conversation, and each reply adds a row whose press comes back to
 * OnPressConversationWall.
 */
#include "walls/choices/wall_choices_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/rest/request.h"
#include "core/screens/i_home_screen.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/walls_screens.h"
#include "walls/choices/conversations_button.h"

void WallChoicesPopup::Setup(const Args& args) {
  wallData = args.Opened<WallChoicesArgs>().wall;

  scrollObject->setVisible(!wallData->conversations.empty());
  // The requests run side by side, so rows appear in the order of the replies, and one that fails
  // is reported without holding up the others.
  for (const auto& chat : wallData->conversations) Run(AddChat(chat->id));
}

Task WallChoicesPopup::AddChat(QString conversationId) {
  const auto chat = co_await Get(getConversationDatasRequest)
                        .With("wallId", EMPTY_GUID)
                        .With("conversationId", conversationId)
                        .As<ConversationData>();
  if (!chat) co_return ReportFailure(chat.Error());
  // The popup may have begun to close while the reply was awaited.
  if (IsClosing()) co_return;
  Objects::Instantiate<ConversationsButton>(conversationBtnTemplate, scrollContent)
      ->Set(*chat, std::bind_front(&WallChoicesPopup::OnPressConversationWall, this));
}

void WallChoicesPopup::OnPressPublicWall() {
  Close();
  Inject<WallPostsRequestSystem>()->RequestWallPosts(wallData);
}

void WallChoicesPopup::OnPressConversationWall(const Ref<ConversationData>& chat) {
  auto* home = uiSystem->FindOpenedPopup<IHomeScreen>(Constants::POPUP_NAME_HOMEPANEL);
  // The home screen is told only if it is open and the chat had something unread.
  if (home && chat->unreadCount > 0) home->UnreadChatOpenedFromWall();
  Close();
  OpenChat(ConversationsWallArgs{.wall = wallData, .chat = chat}, true);
}

QML_TYPE(WallChoicesPopup)
#include "moc_wall_choices_popup.cpp"
