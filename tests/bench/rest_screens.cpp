/*
 * Opens a screen by its name for the idle measure. Screens that a guest can see open directly,
 * while chats and communities wait for a sign-in with the sample account first. A single chat or
 * community is fetched from the server and the first in the answer is opened, so the account must
 * have at least one of each.
 */
#include "bench/rest_screens.h"

#include "core/data/conversation_data.h"
#include "core/data/feed_view_event_args.h"
#include "core/profile/communities_proxy.h"
#include "core/rest/api.h"
#include "core/rest/request.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/records/feed_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_system.h"
#include "core/session/user_auth.h"
#include "engine/async/promise.h"
#include "engine/async/waits.h"

namespace {

constexpr auto EMAIL = "maya@tirvo.example";
constexpr auto PASSWORD = "tirvo-sample";

// Turns the callback into a promise, which resolves on any answer: a failed sign-in is not
// reported here.
Promise<> SignIn() {
  const Promise<> done;
  Inject<IUserAuthSystem>()->SignIn(EMAIL, PASSWORD, [=](const QString&, bool, const QString&) { done.Resolve(); });
  return done;
}

Task OpenChat() {
  const auto chats =
      co_await Get(Api::Path("/v{version}/Conversations")).With("wallId", EMPTY_GUID).As<List<Ref<ConversationData>>>();
  Inject<IUISystem>()->Open(ConversationsWallArgs{.chatId = chats.ValueOr().front()->id});
}

Task OpenFeed(QString wallId) {
  const auto page =
      co_await Get(Api::Path("/v{version}/Walls/{wallId}/Posts")).With("wallId", wallId).As<PostRootData>();
  Inject<IUISystem>()->Open(FeedViewArgs{
      FeedViewEventArgs{.postRootData = page.ValueOr(), .feedViewWallType = FeedViewWallType::ExploreArea}});
}

Task OpenCommunity() {
  const auto mine = co_await Inject<CommunitiesProxy>()->RequestMyCommunities();
  Inject<IUISystem>()->Open(CommunityBrowseArgs{.community = mine.ValueOr().front()});
}

}  // namespace

// Taken by value: `screen` is read again after the sign-in has suspended the coroutine, when a
// reference might be left without its string.
Task OpenScreenAtRest(QString screen, QString wallId) {
  const Inject<IUISystem> ui;
  if (screen == "board") ui->Open(WallPanelArgs{.wallId = wallId});
  if (screen == "place") ui->Open(LocationArgs{.wallId = wallId});
  if (screen == "feed") co_await OpenFeed(wallId);
  // An unknown name ends here as well and opens nothing.
  if (screen != "chats" && screen != "chat" && screen != "community") co_return;
  co_await SignIn();
  if (screen == "chats") ui->Open(ConversationsListArgs{});
  if (screen == "chat") co_await OpenChat();
  if (screen == "community") co_await OpenCommunity();
}
