#pragma once

#include <QMap>
#include <QString>

#include "core/data/enums.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// One entry of the inbox.
struct UserNotificationData {
  NotificationActionType notificationActionType = NotificationActionType::DisplayOnly;
  QString text;
  QString iconUrl;
  QString time;
  QString title;
  bool unread = false;
  /// The action's arguments.
  QMap<QString, QString> parameters;

  RECORD(UserNotificationData, notificationActionType, text, iconUrl, time, title, unread, parameters)
};

/// News about one inbox entry.
struct UserNotificationEventArgs {
  Ref<UserNotificationData> userNotificationData;
};

/// News about the whole inbox.
struct UserNotificationListEventArgs {
  List<Ref<UserNotificationData>> userNotificationListData;
};
