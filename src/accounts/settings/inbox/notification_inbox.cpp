/*
 * Shows notifications in a recycled list and turns a pressed row into a request for its wall. Show
 * chooses between the skeleton, the empty notice and the list; Bind then hands the rows to the
 * list one frame later, and the list asks back for them through SetCellData. Rows and the wall
 * system both report to this object, and its event table leads a press to OpenWall and passes an
 * empty wall on to whoever subscribed.
 */
#include "accounts/settings/inbox/notification_inbox.h"

#include "accounts/account_events.h"
#include "accounts/settings/inbox/user_notification_items.h"
#include "core/loaders/wall_posts_request_system.h"
#include "core/rest/request.h"

void NotificationInbox::Show(std::optional<Notifications> notifications) {
  Objects::SetActive(notificationSkeleton, !notifications);
  if (!notifications) return;
  notifications->Remove(nullptr);
  Objects::SetActive(noNotificationsObj, notifications->empty());
  recyclableScrollRect->SetActive(!notifications->empty());
  // Ends a bind that still waits for its frame, so that of two quick calls just the later one
  // fills the list.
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
  // A cell is reused for other indices, so data and listener are set again on each call.
  row->SetOneListener(this);
}

void NotificationInbox::RequestNotificationsReadAll() {
  Post(postNotificationsReadAll).Send().Always([](const RequestResult<>& reply) {
    if (!reply) Log::Error("Get notifications error : " + reply.Error().Message);
  });
}

EventTable NotificationInbox::Events() {
  EventTable events;
  events.On(WallPostsRequestSystem::ON_OPEN_EMPTY_WALL, [this] { onEmptyWallOpened.Raise(); })
      .On<UserNotificationEventArgs>(
          AccountEvents::EVENT_OPEN_WALL_NOTIFICATION,
          [this](const UserNotificationEventArgs& pressed) { OpenWall(*pressed.userNotificationData); });
  return events;
}

void NotificationInbox::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void NotificationInbox::OpenWall(const UserNotificationData& notification) {
  const auto& parameters = notification.parameters;
  const Inject<WallPostsRequestSystem> walls;
  walls->RequestWallData(parameters["wallId"]).OverrideFeedViewArgs(parameters["mainPostId"], parameters["postId"]);
  walls->SetOneListener(this);
}

QML_TYPE(NotificationInbox)

#include "moc_notification_inbox.cpp"
