#pragma once

#include "core/data/notification_data.h"
#include "core/events/custom_event.h"
#include "core/events/event_table.h"
#include "core/rest/path_item_asset.h"
#include "ui/list/recyclable_scroll_rect_extended.h"

/// The list of notifications, which opens a row's wall in the feed.
class NotificationInbox : public Component, public IDataSource, public ICustomEventListener {
  Q_OBJECT
  FIELD(PathItemAsset*, postNotificationsReadAll)
  FIELD(RecyclableScrollRectExtended*, recyclableScrollRect)
  FIELD(QQmlComponent*, notificationListItem)
  FIELD(QQuickItem*, notificationSkeleton)
  FIELD(QQuickItem*, noNotificationsObj)

 public:
  using Notifications = List<Ref<UserNotificationData>>;

  /// Without a list the skeleton stays.
  void Show(std::optional<Notifications> notifications);
  Q_INVOKABLE void RequestNotificationsReadAll();
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Event<>& OnDragged() { return recyclableScrollRect->onDragDetected; }

  /// A row's wall had no posts, so its location page has opened.
  Event<> onEmptyWallOpened;

 private:
  int ItemsCount() const override { return userNotification.Count(); }
  int ExtraItemsVisible() const override { return 4; }
  CellPrototype GetPrototypeCell(int) const override { return notificationListItem; }
  void SetCellData(ICell* cell, int cellIndex) override;
  Task Bind(Notifications notifications);
  EventTable Events();
  void OpenWall(const UserNotificationData& notification);

  Notifications userNotification;
  Routine binding;
  EventTable events = Events();
};
