#pragma once

#include "accounts/settings/inbox/notification_inbox.h"
#include "core/screens/ui_popup_base.h"

/// The inbox on a screen of its own, which marks news as read.
class UserHomeNotification : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(NotificationInbox*, inbox)

 public:
  void Setup(const Args& args) override;
  void Close() override;
};
