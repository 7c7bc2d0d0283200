#pragma once

#include "core/data/notification_data.h"
#include "core/events/custom_event.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"
#include "ui/list/cell.h"
#include "ui/widgets/colorizers.h"

/// One row of the inbox.
class UserNotificationItems : public BaseCell, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, titleText)
  FIELD(Label*, bodyText)
  FIELD(Label*, ageText)
  FIELD(UrlImage*, icon)
  FIELD(ColorizeGraphicElements*, colorizeUnread)
  /// What fades once the entry is read; the row's own opacity is the list's.
  FIELD(QQuickItem*, canvasGroup)

 public:
  void SetupNotificationData(Ref<UserNotificationData> notification);
  Q_INVOKABLE void OnPressedNotification();

 private:
  void ShowUnread(bool unread);

  Ref<UserNotificationData> notifData;
};
