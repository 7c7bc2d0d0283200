#include "accounts/settings/inbox/notification_inbox.h"

#include "accounts/settings/inbox/user_notification_items.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/rest/request.h"

void NotificationInbox::Show(std::optional<Notifications> notifications) {
  Objects::SetActive(notificationSkeleton, !notifications);
  if (!notifications) return;
  notifications->Remove(nullptr);
  Objects::SetActive(noNotificationsObj, notifications->empty());
  recyclableScrollRect->SetActive(!notifications->empty());
  binding.Stop();
  if (!notifications->empty()) binding = Run(Bind(std::move(*notifications)));
}

Task NotificationInbox::Bind(Notifications notifications) {
  co_await NextFrame();  // the list has its size by then
  userNotification = std::move(notifications);
  recyclableScrollRect->Initialize(this);
}

void NotificationInbox::SetCellData(ICell* cell, int cellIndex) {
  auto* row = cell->As<UserNotificationItems>();
  row->SetupNotificationData(userNotification[cellIndex]);
  row->SetOneListener(this);
}

void NotificationInbox::RequestNotificationsReadAll() {
  Post(postNotificationsReadAll).Send().Always([](const RequestResult<>& reply) {
    if (!reply) Log::Error("Get notifications error : " + reply.Error().Message);
  });
}

void NotificationInbox::OnEvent(QObject*, const QString& evName, const Arg& args) {
  if (evName == WallPostsRequestSystem::ON_OPEN_EMPTY_WALL) return onEmptyWallOpened.Raise();
  if (const auto pressed = args.Get<UserNotificationEventArgs>()) OpenWall(*pressed->userNotificationData);
}

void NotificationInbox::OpenWall(const UserNotificationData& notification) {
  const auto& parameters = notification.parameters;
  const Inject<WallPostsRequestSystem> walls;
  walls->RequestWallData(parameters["wallId"]).OverrideFeedViewArgs(parameters["mainPostId"], parameters["postId"]);
  walls->SetOneListener(this);
}

QML_TYPE(NotificationInbox)

#include "moc_notification_inbox.cpp"
