#pragma once

#include <QMap>
#include <QString>

#include "engine/base/event.h"

/// One notification, from a push service, the app's own banner, the launch or a link.
struct NotificationContent {
  static constexpr char DEFAULT_ANDROID_SMALL_ICON[] = "ic_stat_em_default";
  static constexpr char DEFAULT_ANDROID_LARGE_ICON[] = "ic_large_em_default";

  QString title;
  QString subtitle;
  QString body;
  int badge = 0;
  /// "ActionType" and its parameters.
  QMap<QString, QString> userInfo;
  QString categoryId;
  QString smallIcon = DEFAULT_ANDROID_SMALL_ICON;
  QString largeIcon = DEFAULT_ANDROID_LARGE_ICON;
};

/// The pushes that reach the app.
class INotificationsManager {
 public:
  virtual ~INotificationsManager() = default;

  /// The user opened one.
  Event<NotificationContent> OnNotificationOpen;
  /// One arrived while the app is running.
  Event<NotificationContent> OnNewNotificationReceived;
};

/// Receives the links that open the app, and builds those that it shares.
class IDeepLinksSystem {
 public:
  virtual ~IDeepLinksSystem() = default;

  virtual bool Initialized() const = 0;
  /// The path of the last link, also of an earlier run.
  virtual QString ReceivedDeepLinkData() const = 0;
  virtual NotificationContent ReceivedContent() const = 0;
  /// `cmd` is the name of a `NotificationActionType`; `userId` ends the path, after `args`.
  virtual QString GenerateLongLinkFor(const QString& userId, const QString& cmd, const QStringList& args) const = 0;

  Event<NotificationContent> OnNewNotifications;
};

/// A screen that a notification can send to one of its posts: the wall board and the chat.
class IPostScreen {
 public:
  virtual ~IPostScreen() = default;
  virtual void ShowPost(const QString& postID, const QString& continuationToken, bool openComments,
                        const QString& commentId, bool hideAfter) = 0;
};
