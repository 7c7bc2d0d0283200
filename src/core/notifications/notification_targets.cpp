/*
 * Decides whether a notification carries what its action needs, and opens the targets that its
 * parameters alone can name. HasParameters belongs before Open, which reads the entries unchecked
 * and would take a missing latitude for 0. Walls and posts are checked here but not opened by
 * Open; chats go through OpenChat, which hands back the screen so that the caller can send it to a
 * post.
 */
#include "core/notifications/notification_targets.h"

#include "core/data/search_data.h"
#include "core/helpers/constants.h"
#include "core/map/wrld_map_helper.h"
#include "core/notifications/notification_content.h"
#include "core/profile/communities_proxy.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/screens/ui_popup_base.h"

using enum NotificationActionType;
using namespace Constants;

namespace {

// An action without required keys passes HasParameters, since a test over an empty list is true.
QStringList RequiredKeys(NotificationActionType type) {
  switch (type) {
    case GoToMapLocation: return {"latitude", "longitude", "zoomLevel"};
    case OpenUserProfile: return {"userId"};
    case OpenWall:
    case CommunityNewExperience: return {"wallId"};
    case OpenWallOnSpecificPost: return {"wallId", "postId"};
    case OpenPostContent: return {"wallId", "postId", "mainPostId"};
    case OpenHashtagPosts: return {"hashtag"};
    case InviteToChat: return {"chatId", "password"};
    case InviteToCommunity: return {"communityId", "handle"};
    default: return {};
  }
}

Task OpenCommunity(QString homeWallId) {
  // The notification names only the community's home wall, so the user's own communities are
  // searched for it. When none matches, nothing opens.
  const auto mine = co_await Inject<CommunitiesProxy>()->RequestMyCommunities();
  const auto community =
      mine.ValueOr().Find([&](const auto& other) { return other && other->communityHomeId == homeWallId; });
  if (community) Inject<IUISystem>()->Open(CommunityBrowseArgs{.community = community});
}

}  // namespace

bool NotificationTargets::HasParameters(NotificationActionType type, const Parameters& parameters) {
  // The check stops at the first unusable key, so the log names that one only.
  return std::ranges::all_of(RequiredKeys(type), [&](const QString& key) {
    bool isNumber = false;
    const bool finite = std::isfinite(parameters[key].toDouble(&isNumber)) && isNumber;
    // Other actions need only the key to be present; an empty value passes.
    const bool usable = type == GoToMapLocation ? finite : parameters.contains(key);
    if (!usable) Log::Error("Notification content lacks " + key);
    return usable;
  });
}

bool NotificationTargets::IsChatWall(const Parameters& parameters) {
  // The type may come as a name in any case or as a number; a missing one reads as empty and does
  // not match.
  return QStringList{"friendsconversation", "1"}.contains(parameters["wallType"].toLower());
}

bool NotificationTargets::IsChatMessage(const Parameters& parameters) {
  return QStringList{"privatepost", "2"}.contains(parameters["postType"].toLower());
}

IPostScreen* NotificationTargets::OpenChat(const QString& wallId) {
  return Inject<IUISystem>()->Open<IPostScreen>(ConversationsWallArgs{.chatId = wallId}, true);
}

// The parameters are taken by value, because the task can outlive its caller while it waits for
// the communities.
Task NotificationTargets::Open(NotificationActionType type, Parameters parameters) {
  const Inject<IUISystem> uiSystem;
  switch (type) {
    case GoToMapLocation:
      WrldMapHelper::LocateTo({parameters["latitude"].toDouble(), parameters["longitude"].toDouble()},
                              parameters["zoomLevel"].toDouble());
      break;
    case OpenUserProfile: uiSystem->Open(UserProfileArgs{parameters["userId"]}); break;
    case OpenHashtagPosts:
      uiSystem->Open(HashTagPostArgs{.hashtag = MakeRef(HashTagData{parameters["hashtag"], true})}, true);

      break;
    case CommunityNewExperience: co_await OpenCommunity(parameters["wallId"]); break;
    default: break;
  }
}
