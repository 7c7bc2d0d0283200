#pragma once

#include "core/notifications/notification_content.h"
#include "engine/scene/component.h"

/// Turns the path of a link, "/<action>/<argument>/...", into the content of a notification.
class DeepLinksSystem : public Component, public IDeepLinksSystem {
  Q_OBJECT

 public:
  bool Initialized() const override { return initialized; }
  QString ReceivedDeepLinkData() const override;
  NotificationContent ReceivedContent() const override { return receivedContent; }
  QString GenerateLongLinkFor(const QString& userId, const QString& cmd, const QStringList& args) const override;

  /// Takes a whole long link, and does not remember it as the last one.
  void OnDynamicLink(QString data);
  void ProceedDeepLinkData(const QStringList& queries);

 private:
  void OnStarted() override { Run(Connect()); }
  Task Connect();
  void OnLinkPath(const QString& path);

  NotificationContent receivedContent;
  bool initialized = false;
};
