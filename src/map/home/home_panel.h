/*
 * Declares the panel that joins the home screen's contract, the popup life cycle and both ends of
 * the custom events. Other code reaches it through the overrides, and the buttons through the
 * invokable methods. The private part keeps the little state that these share: the unread count,
 * the highlights flag, the time of the last profile refresh and the pulse routine.
 */
#pragma once

#include "core/events/custom_event.h"
#include "core/events/inbox_events.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/i_home_screen.h"
#include "core/screens/ui_popup_base.h"
#include "core/session/user_auth.h"

// The fields are pointers, so these names are enough here; the headers listed in Q_MOC_INCLUDE are
// included by moc's output instead.
class Button;
class HomeStartUp;
class NotificationsBadge;
class ToolTipBubble;
class UrlImage;

/// The controls that float over the map. It takes no arguments.
class HomePanel : public UIPopupBase, public IHomeScreen, public ICustomEventListener, public ICustomEventSender {
  Q_OBJECT
  Q_MOC_INCLUDE("engine/widgets/button.h")
  Q_MOC_INCLUDE("map/home/home_start_up.h")
  Q_MOC_INCLUDE("map/home/notifications_badge.h")
  Q_MOC_INCLUDE("ui/tooltip/tool_tip_bubble.h")
  FIELD(HomeStartUp*, startUp)
  FIELD(NotificationsBadge*, notifications)
  FIELD(UrlImage*, avatarImage)
  FIELD(Button*, createPostButton)
  /// The plus button at rest, and at the height of its pulse.
  FIELD(QColor, plusColor)
  FIELD(QColor, pulseColor)
  FIELD(ToolTipBubble*, toolTipBubble)
  FIELD(QQuickItem*, myChatsRedNotificationGO)
  FIELD(QQuickItem*, orientationIcon)

 public:
  // Key of an integer preference; any value but 0 keeps the plus button from pulsing.
  static constexpr auto HAS_CLICKED_PLUS_BTN = "HAS_CLICKED_PLUS_BTN";
  /// Sent to the listener with a `UserNotificationListEventArgs`.
  static constexpr auto ON_RECEIVE_NEW_NOTIFICATIONS = InboxEvents::ON_RECEIVE_NEW_NOTIFICATIONS;
  // Compared with differences of Time::Elapsed(), so it must be in the same unit.
  static constexpr double USERDATA_REFRESH_PERIOD = 120;

  void Setup(const Args& args) override;
  void ShowAnimation(Callback onFinish, Callback onUpdate) override;
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override;

  void SetChatsNotificationDotVisible(int unreadChats) override;
  void UnreadChatOpenedFromWall() override { SetChatsNotificationDotVisible(totalUnreadChats - 1); }
  void SetupMapForLocation(LatLong location);
  bool IsReviewingHighlights() const { return isReviewingHighlights; }

  Q_INVOKABLE void OnPressedUserMenu();
  Q_INVOKABLE void OnPressExplore();
  Q_INVOKABLE void OnPressChats();
  Q_INVOKABLE void OnPressedAddPin();
  Q_INVOKABLE void OnPressOrientation();
  Q_INVOKABLE void SetMyLocation();
  Q_INVOKABLE void StopAddPinBtnAnimation();

 protected:
  void OnCreated() override;

 private:
  void RunAttachDuties();
  void OnFirstCredentials();
  void UserProfile_OnLoad(bool success);
  void CheckForCallout();
  void TryToRefreshProfileData();
  void TurnCompass();
  Task PulsePlusButton();

  Inject<IUserProfile> userProfile;
  Inject<IUserAuthSystem> userAuthSystem;
  // The last count that was set; the dot shows only while it is above 0.
  int totalUnreadChats = 0;
  bool isReviewingHighlights = false;
  double lastTimeProfileLoaded = 0;
  // Runs until the plus button is pressed or the animation is stopped, and also tells
  // OnPressedAddPin whether the press must be remembered.
  Routine pulsing;
};
