/*
 * Declares the menu popup, which holds the state of its sliding panel and listens for inbox events
 * through a table built along with the object.
 */
#pragma once

#include "accounts/settings/inbox/notification_inbox.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/popup_drag_panel_controller.h"
#include "core/screens/ui_popup_base.h"
#include "core/tracking/events_tracking_system.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// A member's menu, on a panel that slides over the inbox.
class UserMenuPopup : public UIPopupBase, public ICustomEventListener, public IUsageEventSource {
  Q_OBJECT
  FIELD(NotificationInbox*, inbox)
  FIELD(UrlImage*, profileImage)
  FIELD(Label*, nameText)
  FIELD(QQuickItem*, userSkeleton)
  FIELD(QQuickItem*, menuRect)
  FIELD(PopupDragPanelController*, menuDragPanel)
  /// Active while the panel is lowered.
  FIELD(QQuickItem*, menuTapBlocker)
  /// How far the panel is lowered.
  FIELD(double, menuMinimizeSize)

 public:
  void Setup(const Args& args) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;
  Q_INVOKABLE void OnPressInviteFriends();
  std::optional<JsonValue::Object> UsageEventProperties(const QString& eventID) const override;
  Q_INVOKABLE void OnPressMenuDragRect() { ShowMenuAnimation(!isMenuShown); }

 private:
  EventTable Events();
  void SetupMenu();
  void SetupHeader();
  void UpdateProfile();
  // Raises the panel when true and lowers it when false; it can be called in the middle of a
  // slide.
  void ShowMenuAnimation(bool show);

  Inject<IUserProfile> userProfile;
  // The latest slide, held so that the next one can stop it.
  Tween slide;
  // Changes when a slide starts, not when it ends, so a tap midway turns the panel round.
  bool isMenuShown = true;
  // Height of the drag area with the panel raised; 0 until SetupMenu has measured it.
  double menuDragSizeY = 0;
  EventTable events = Events();
};
