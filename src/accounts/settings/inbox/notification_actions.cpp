#include "accounts/settings/inbox/notification_actions.h"

#include "core/data/search_data.h"
#include "core/helpers/constants.h"
#include "core/map/wrld_map_helper.h"
#include "core/notifications/notification_content.h"
#include "core/profile/communities_proxy.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/ui_popup_base.h"

namespace {

using namespace Constants;
using Parameters = QMap<QString, QString>;
using enum NotificationActionType;

QStringList RequiredKeys(NotificationActionType type) {
  switch (type) {
    case GoToMapLocation: return {"latitude", "longitude", "zoomLevel"};
    case OpenUserProfile: return {"userId"};
    case OpenWall:
    case CommunityNewExperience: return {"wallId"};
    case OpenWallOnSpecificPost: return {"wallId", "postId"};
    case OpenPostContent: return {"wallId", "postId", "mainPostId"};
    case OpenHashtagPosts: return {"hashtag"};
    default: return {};
  }
}

bool HasParameters(NotificationActionType type, const Parameters& parameters) {
  return std::ranges::all_of(RequiredKeys(type), [&](const QString& key) {
    bool usable = parameters.contains(key);
    if (type == GoToMapLocation) parameters[key].toDouble(&usable);
    if (!usable) Log::Error("A notification has no usable " + key);
    return usable;
  });
}

bool IsChat(NotificationActionType type, const Parameters& parameters) {
  if (type == OpenWall) return QStringList{"friendsconversation", "1"}.contains(parameters["wallType"].toLower());
  return QStringList{"privatepost", "2"}.contains(parameters["postType"].toLower());
}

void OpenChat(NotificationActionType type, const Parameters& parameters) {
  auto* chat = Inject<IUISystem>()->ShowPopup<IPostScreen>(POPUP_NAME_CONVERSATION_WALL, true,
                                                           {nullptr, nullptr, parameters["wallId"]});
  if (!chat || type == OpenWall) return;
  const QString postId = parameters["postId"];
  const QString mainPostId = type == OpenPostContent ? parameters["mainPostId"] : postId;
  chat->ShowPost(mainPostId, parameters["continuationToken"], postId != mainPostId,
                 type == OpenPostContent ? postId : "", false);
}

Task OpenCommunity(QString homeWallId) {
  const auto mine = co_await Inject<CommunitiesProxy>()->RequestMyCommunities();
  const auto community =
      mine.ValueOr().Find([&](const auto& one) { return one && one->communityHomeId == homeWallId; });
  if (community) Inject<IUISystem>()->ShowPopup(POPUP_COMMUNITIES_BROWSE, false, {community});
}

}  // namespace

Task OpenNotification(UserNotificationData notification, std::function<void()> openWall) {
  const NotificationActionType type = notification.notificationActionType;
  const Parameters& parameters = notification.parameters;
  if (!HasParameters(type, parameters)) co_return;

  const Inject<IUISystem> uiSystem;
  switch (type) {
    case OpenFriendRequestsPage:
      uiSystem->ShowPopup(POPUP_NAME_POPUP_PROFILE_FRIENDS_V2, false,
                          {Inject<IUserProfile>()->UserInfo(), parameters["userId"]});
      break;
    case GoToMapLocation:
      WrldMapHelper::LocateTo({parameters["latitude"].toDouble(), parameters["longitude"].toDouble()},
                              parameters["zoomLevel"].toDouble());
      break;
    case OpenUserProfile: uiSystem->ShowPopup(POPUP_NAME_USER_PROFILE, false, {parameters["userId"]}); break;
    case OpenWall:
    case OpenWallOnSpecificPost:
    case OpenPostContent: IsChat(type, parameters) ? OpenChat(type, parameters) : openWall(); break;
    case OpenHashtagPosts:
      uiSystem->ShowPopup(POPUP_NAME_HASHTAG_POST, true, {MakeRef(HashTagData{parameters["hashtag"], true})});
      break;
    case CommunityNewExperience: co_await OpenCommunity(parameters["wallId"]); break;
    default: break;
  }
}
