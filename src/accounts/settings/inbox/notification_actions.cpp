/*
 * Takes the user to what a notification is about. The parameters are checked first; then the
 * action type and the kind of wall choose between the friends list, a chat, the caller's
 * `openWall` and the general `Open`.
 */
#include "accounts/settings/inbox/notification_actions.h"

#include "core/helpers/constants.h"
#include "core/notifications/notification_content.h"
#include "core/notifications/notification_targets.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_popup_base.h"

using enum NotificationActionType;
using namespace NotificationTargets;

namespace {

void OpenInChat(NotificationActionType type, const Parameters& parameters) {
  IPostScreen* chat = OpenChat(parameters["wallId"]);
  // For `OpenWall` the chat itself is the goal, so no post is looked up.
  if (!chat || type == OpenWall) return;
  const QString postId = parameters["postId"];
  // With `OpenPostContent`, main post "p1" and post "p2", the chat is sent to p1 and told of p2
  // inside it. Otherwise both ids are the same and no inner post is named.
  const QString mainPostId = type == OpenPostContent ? parameters["mainPostId"] : postId;
  chat->ShowPost(mainPostId, parameters["continuationToken"], postId != mainPostId,
                 type == OpenPostContent ? postId : "", false);
}

}  // namespace

// Taken by value, so `parameters` refers to the coroutine's own copy and survives the wait.
Task OpenNotification(UserNotificationData notification, std::function<void()> openWall) {
  const NotificationActionType type = notification.notificationActionType;
  const Parameters& parameters = notification.parameters;
  // A notification that lacks what its type needs opens nothing.
  if (!HasParameters(type, parameters)) co_return;

  switch (type) {
    case OpenFriendRequestsPage:
      Inject<IUISystem>()->Open(FriendsListArgs{Inject<IUserProfile>()->UserInfo(), parameters["userId"]});
      break;
    case OpenWall: IsChatWall(parameters) ? OpenInChat(type, parameters) : openWall(); break;
    case OpenWallOnSpecificPost:
    case OpenPostContent: IsChatMessage(parameters) ? OpenInChat(type, parameters) : openWall(); break;
    default: co_await Open(type, parameters);
  }
}
