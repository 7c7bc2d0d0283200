#include "core/notifications/remote_notifications_handler.h"

#include "core/helpers/constants.h"
#include "core/helpers/popup_paths.h"
#include "core/notifications/notification_targets.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/session/user_auth.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/input/input.h"

using enum NotificationActionType;
using namespace Constants;
using NotificationTargets::IsChatMessage;
using NotificationTargets::IsChatWall;

namespace {

using Content = QMap<QString, QString>;

constexpr double START_UP_SECONDS = 3;
constexpr double REOPEN_DELAY = 0.5;

/// Nothing, and a line in the log, for a content that cannot be acted on.
std::optional<NotificationActionType> ActionOf(const Content& content) {
  const auto refuse = [](const QString& reason) {
    Log::Error(reason);
    return std::nullopt;
  };
  if (!content.contains("ActionType")) return refuse("Notification content doesn't contain ActionType");
  bool isNumber = false;
  const auto numbered = static_cast<NotificationActionType>(content["ActionType"].toInt(&isNumber));
  const auto type = isNumber ? numbered : ParseEnum<NotificationActionType>(content["ActionType"]);
  if (!type) return refuse("Cannot parse NotificationActionType from " + content["ActionType"]);
  return NotificationTargets::HasParameters(*type, content) ? type : std::nullopt;
}

void Track(const Content& content, bool isDeepLinkAction) {
  JsonValue::Object properties;
  for (const auto& [key, value] : content.asKeyValueRange()) {
    if (key != "password" && key != "handle") properties.emplace_back(key, value);
  }
  const char* name = isDeepLinkAction ? TRACK_EVENT_NAME_DEEP_LINK_CLICKED : TRACK_EVENT_NAME_PUSH_NOTIF_CLICKED;
  Inject<IEventsTrackingSystem>()->TrackEvent(name, properties);
}

}  // namespace

void RemoteNotificationsHandler::OnStarted() {
  Inject<INotificationsManager>()->OnNotificationOpen.Subscribe(
      this, [this](const auto& content) { Receive(content, false); });
  Inject<IDeepLinksSystem>()->OnNewNotifications.Subscribe(this,
                                                           [this](const auto& content) { Receive(content, true); });
  Run(WaitForAppReady());
}

void RemoteNotificationsHandler::Receive(const NotificationContent& content, bool isDeepLinkAction) {
  // A launch link comes before there is a session or a home screen, so what comes early waits for the start's end.
  if (ready) {
    Run(HandleContent(content.userInfo, isDeepLinkAction));
  } else {
    waiting.push_back({content.userInfo, isDeepLinkAction});
  }
}

Task RemoteNotificationsHandler::WaitForAppReady() {
  co_await Seconds(START_UP_SECONDS);
  while (uiSystem->PopupIsOpened(POPUP_NAME_HOMETUTORIAL)) co_await Seconds(1);
  // In the order they came, each once; what comes meanwhile queues behind them.
  while (!waiting.empty()) {
    const auto [content, isDeepLinkAction] = waiting.front();
    waiting.erase(waiting.begin());
    co_await HandleContent(content, isDeepLinkAction);
  }
  ready = true;
}

Task RemoteNotificationsHandler::HandleContent(Content content, bool isDeepLinkAction) {
  const Inject<IUserAuthSystem> userAuthSystem;
  if (userAuthSystem->State() == AuthState::GettingCredentials) {
    co_await Next(userAuthSystem->OnCredentialsReceived);
    if (userAuthSystem->State() != AuthState::CredentialsSucceeded) co_return;
  }
  const auto type = ActionOf(content);
  if (!type) co_return;
  co_await NotificationTargets::Open(*type, content);
  Open(*type, content);
  Track(content, isDeepLinkAction);
}

void RemoteNotificationsHandler::Open(NotificationActionType type, const Content& content) {
  const Inject<IUserProfile> userProfile;
  switch (type) {
    case OpenFriendRequestsPage:
      if (const auto me = userProfile->UserInfo())
        uiSystem->Open(FriendsListArgs{.user = me, .fromNotification = true}, true);
      break;
    case NotificationActionType::OpenWall: OpenWall(content["wallId"], IsChatWall(content)); break;
    case OpenWallOnSpecificPost:
      if (IPostScreen* screen = OpenWall(content["wallId"], IsChatMessage(content))) {
        screen->ShowPost(content["postId"], content["continuationToken"], false, "", false);
      }
      break;
    case NotificationActionType::OpenPostContent: OpenPostContent(content); break;
    case InviteToChat: userProfile->InviteToChat(content["chatId"], content["password"]); break;
    case InviteToCommunity: userProfile->InviteToCommunity(content["communityId"], content["handle"]); break;
    default: break;
  }
}

IPostScreen* RemoteNotificationsHandler::OpenWall(const QString& wallId, bool isChat) {
  return isChat ? NotificationTargets::OpenChat(wallId)
                : uiSystem->Open<IPostScreen>(WallPanelArgs{.wallId = wallId}, true);
}

void RemoteNotificationsHandler::OpenPostContent(const Content& content) {
  // The home screen stays, since nothing would bring it back when the wall is closed.
  uiSystem->CloseAllOpenedPopupsExceptHome(true, true);
  After(REOPEN_DELAY, [this, content] {
    const QString postId = content["postId"];
    const QString mainPostId = content["mainPostId"];
    if (IPostScreen* screen = OpenWall(content["wallId"], IsChatMessage(content))) {
      screen->ShowPost(mainPostId, content["continuationToken"], postId != mainPostId, postId, false);
    }
  });
}

void UserActionHandler::OnStarted() {
  Input::Current().onPointerDown.Once(this, [this] {
    uiSystem->ShowPopup(POPUP_NAME_HOMEPANEL);
    Close();
  });
}

QML_TYPE(RemoteNotificationsHandler)
QML_TYPE(UserActionHandler)
#include "moc_remote_notifications_handler.cpp"
