/*
 * Gathers remote pushes, campaign messages and opened local notifications into two events, one for
 * arrivals and one for opened notifications, and registers the push token for a logged-in member.
 * The token and its registered flag live in the preferences, while hasMember tells whether it may
 * be sent; a new token and a login both lead to SendTokenToProvider. CheckGetExtras looks for an
 * opened notification on a local tap, on resuming and on login. PushUserLinker separately ties the
 * campaign service to the loaded profile.
 */
#include "core/notifications/notifications_manager.h"

#include "core/helpers/system_helper.h"
#include "core/profile/i_user_profile.h"
#include "platform/permissions.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace {

using TextMap = QMap<QString, QString>;

constexpr auto ANDROID_NOTIFICATIONS_CHANNEL = "tirvo_local";
constexpr int HIGH_IMPORTANCE = 4;
constexpr auto KEY_TOKEN = "PushNotificationToken";
constexpr auto KEY_TOKEN_REGISTERED = "PushNotificationTokenRegistered";
// TakeLaunchExtras copies these keys and drops the rest, so a new action parameter has to be
// listed here to survive a launch.
constexpr const char* LAUNCH_KEYS[] = {
    "ActionType", "userId",    "wallId",    "postId",   "mainPostId", "postType", "continuationToken", "hashtag",
    "latitude",   "longitude", "zoomLevel", "wallType", "chatId",     "password", "communityId",       "handle"};

NotificationContent ToNotificationContent(const RemoteMessage& message) {
  NotificationContent content{.userInfo = message.data};
  // A message of data alone keeps the default icons, empty texts and a badge of 0.
  if (!message.notification) return content;
  content.title = message.notification->title;
  content.body = message.notification->body;
  content.smallIcon = content.largeIcon = message.notification->icon;
  bool isNumber = false;
  const int badge = message.notification->badge.toInt(&isNumber);
  // "3" gives 3 and "0" gives 0, while empty or unreadable text gives -1, so a missing count
  // differs from a count of zero.
  content.badge = isNumber ? badge : -1;
  return content;
}

void MarkRegistered(bool registered) {
  const Inject<IPreferences> preferences;
  preferences->SetInt(KEY_TOKEN_REGISTERED, registered);
  preferences->Save();
}

}  // namespace

void NotificationsManager::OnCreated() {
  // The handlers are attached before Start, so that a token or message delivered while starting is
  // not lost.
  push->onToken.Subscribe(this, &NotificationsManager::OnPushNotificationTokenReceived);
  push->onMessage.Subscribe(this, &NotificationsManager::OnMessageReceived);
  push->Start();
  localNotifications->RegisterChannel(
      {ANDROID_NOTIFICATIONS_CHANNEL, "Default Channel", "Local notifications", HIGH_IMPORTANCE});
  localNotifications->onOpened.Subscribe(this, &NotificationsManager::CheckGetExtras);
}

void NotificationsManager::OnStarted() {
  const Inject<ICampaignService> campaigns;
  campaigns->Initialize(Inject<Settings>()->pushServiceAppId);
  // Campaign messages are only converted and passed on; unlike those in OnMessageReceived, they
  // get no local notification from this class.
  campaigns->onWillDisplay.Subscribe(
      this, [this](const auto& message) { OnNewNotificationReceived.Raise(ToNotificationContent(message)); });
  campaigns->onClicked.Subscribe(
      this, [this](const auto& message) { OnNotificationOpen.Raise(ToNotificationContent(message)); });
  const Inject<IPermissions> permissions;
  if (!permissions->IsGranted(Permission::Notifications)) permissions->Request(Permission::Notifications);
  userAuthSystem->OnCredentialsReceived.Subscribe(this, &NotificationsManager::UserAuthSystemOnCredentialsReceived);
  userAuthSystem->OnLoggedOut.Subscribe(this, &NotificationsManager::OnLoggedOut);
}

void NotificationsManager::OnAppPause(bool paused) {
  // The app may have come to the front through a tapped notification, so each resume looks for
  // one.
  if (!paused) CheckGetExtras();
}

void NotificationsManager::OnPushNotificationTokenReceived(const QString& token) {
  Log::Info("OnPushNotificationTokenReceived: ");
  const Inject<IPreferences> preferences;
  // A known token keeps its registered flag, so it is not sent again without need.
  if (token == preferences->GetString(KEY_TOKEN)) return;
  preferences->SetString(KEY_TOKEN, token);
  // The flag must be cleared before sending, because SendTokenToProvider returns at once while it
  // is 1. Without a member the token just waits in the preferences for the next login.
  MarkRegistered(false);
  if (hasMember) Restart(sendTokenRoutineRef, SendTokenToProvider());
}

void NotificationsManager::OnMessageReceived(const RemoteMessage& message) {
  Log::Info("A push message was received");
  if (!message.notification) return;
  const NotificationContent content = ToNotificationContent(message);
  // The user has already tapped this one, so it gets no second notification; without data there is
  // nothing to open and no event.
  if (message.opened) {
    if (!message.data.empty()) OnNotificationOpen.Raise(content);
    return;
  }
  // The data travels along as JSON, and CheckGetExtras reads it back once the user taps this local
  // notification.
  localNotifications->Schedule({.channel = ANDROID_NOTIFICATIONS_CHANNEL,
                                .title = content.title,
                                .text = content.body,
                                .intentData = Json::Write(message.data, JsonWriter::General),
                                .delay = std::chrono::seconds(1)});
  OnNewNotificationReceived.Raise(content);
}

void NotificationsManager::UserAuthSystemOnCredentialsReceived() {
  // The anonymous test comes first, so that such a session does not set hasMember. The exchange
  // then lets only the first credentials of a member through until OnLoggedOut clears the flag.
  if (userAuthSystem->IsAnonymous() || std::exchange(hasMember, true)) return;
  Restart(sendTokenRoutineRef, SendTokenToProvider());
  CheckGetExtras();
}

void NotificationsManager::OnLoggedOut() {
  hasMember = false;
  // Stopped before the flag is cleared, or a reply still on its way could mark the token as
  // registered again after the logout.
  sendTokenRoutineRef.Stop();
  MarkRegistered(false);  // or the next member's pushes would never reach this device
}

Task NotificationsManager::SendTokenToProvider() {
  const Inject<IPreferences> preferences;
  const QString token = preferences->GetString(KEY_TOKEN);
  if (token.isEmpty() || preferences->GetInt(KEY_TOKEN_REGISTERED) == 1) co_return;
  Log::Info("SendTokenToProvider: ");
  Log::Info("Device: " + SystemHelper::GetPlatform());
  const auto reply = co_await Post(regNotif)
                         .With("DeviceType", SystemHelper::GetPlatform())
                         .With("Channel", token)
                         .With("DeviceId", SystemHelper::GetDeviceId())
                         .Send();
  // After a failure the flag stays clear, so a later call sends the token again.
  if (!reply) co_return Log::Error("ERROR: Token was not registered in provider " + reply.Error().ToString());
  MarkRegistered(true);
  Log::Info("Token was successfully registered in provider " + *reply);
}

void NotificationsManager::CheckGetExtras() {
  const auto opened = localNotifications->LastOpened();
  if (!opened) {
    // The extras of the launch count only when no local notification was opened.
    if (const TextMap extras = TakeLaunchExtras(); !extras.empty()) OnNotificationOpen.Raise({.userInfo = extras});
    return;
  }
  // Cancelled ahead of the checks, so that one from another channel or with damaged data goes as
  // well.
  localNotifications->Cancel(opened->id);
  if (opened->channel != ANDROID_NOTIFICATIONS_CHANNEL || opened->intentData.isEmpty()) return;
  const auto data = Json::Read<TextMap>(opened->intentData.toUtf8());
  if (!data) return Log::Error("The data of an opened notification is damaged");
  OnNotificationOpen.Raise({.title = opened->title, .body = opened->text, .userInfo = *data});
}

TextMap NotificationsManager::TakeLaunchExtras() {
  const TextMap extras = push->LaunchExtras();
  // ActionType marks the extras of a notification; once it is removed below, later calls return an
  // empty map here.
  if (!extras.contains("ActionType")) return {};
  push->RemoveLaunchExtra("ActionType");  // so that the same launch is not handled twice
  TextMap content;
  // Reads the copy made before the removal, so ActionType itself still reaches the content.
  for (const char* key : LAUNCH_KEYS) {
    if (extras.contains(key)) content[key] = extras[key];
  }
  return content;
}

// Logs the campaign service in with the member's id after the first successful profile load, and
// out again on logout. The linked flag keeps later reloads of the profile from logging in a second
// time.
void PushUserLinker::OnCreated() {
  const Inject<IUserAuthSystem> authSystem;
  const Inject<IUserProfile> userProfile;
  userProfile->OnLoad.Subscribe(this, [=, this](bool success) {
    // The exchange comes last, so a failed load or an anonymous user leaves linked unset and a
    // later load can still link.
    if (!success || authSystem->IsAnonymous() || std::exchange(linked, true)) return;
    Inject<ICampaignService>()->Login(userProfile->UserId());
  });
  authSystem->OnLoggedOut.Subscribe(this, [this] {
    linked = false;
    Inject<ICampaignService>()->Logout();
  });
}

QML_TYPE(NotificationsManager)
QML_TYPE(PushUserLinker)
#include "moc_notifications_manager.cpp"
