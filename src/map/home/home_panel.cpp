/*
 * Wires the controls over the map to the profile, the session, the notifications badge and the map
 * view, and opens the screens behind the buttons. OnCreated makes the subscriptions that last as
 * long as the panel, while Setup adds the focus listener and runs the attach duties. Those duties
 * run again when the first credentials arrive, so they are written to bear repetition. News from
 * the badge is passed on as an event to whoever listens to this panel, such as the user menu it
 * opened.
 */
#include "map/home/home_panel.h"

#include "core/events/inbox_events.h"
#include "core/map/map_navigation.h"
#include "core/map/wrld_map_helper.h"
#include "core/map/zooms.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/records/chats_screens.h"
#include "core/screens/records/feed_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/session/sessions_manager.h"
#include "engine/widgets/button.h"
#include "map/home/home_start_up.h"
#include "map/home/notifications_badge.h"
#include "map/kit/map_view.h"
#include "map/map_events.h"
#include "platform/preferences.h"
#include "ui/tooltip/tool_tip_bubble.h"

namespace {

constexpr double CALLOUT_DELAY = 0.02;
constexpr double PULSE_PAUSE = 2.5;
constexpr double PULSE_SECONDS = 0.5;
constexpr double PULSE_SCALE = 1.1;

}  // namespace

HomePanel::HomePanel() {
  using namespace HomeEvents;
  events.On(SHOW_HIGHLIGHTS, [this] { isReviewingHighlights = true; })
      .On(HIDE_HIGHLIGHTS, [this] { isReviewingHighlights = false; })
      .On(InboxEvents::EVENT_UPDATE_NOTIFICATIONS, [this] { notifications->RequestNotifications(); })
      .On(CREATE_NEW_POST, [this] { OnPressedAddPin(); });
}

void HomePanel::OnCreated() {
  // Taken once only: later credentials, such as a renewed token, do not repeat the full profile
  // load.
  userAuthSystem->OnCredentialsReceived.Once(this, &HomePanel::OnFirstCredentials);
  userAuthSystem->OnLoggedOut.Subscribe(this, [this] { SetChatsNotificationDotVisible(0); });
  userProfile->ObserveProfilePicture(this, [this](const QImage& picture) { avatarImage->SetTexture(picture); });
  userProfile->OnLoad.Subscribe(this, &HomePanel::UserProfile_OnLoad);
  Inject<ISessionsManager>()->OnSessionStart.Subscribe(this, &HomePanel::TryToRefreshProfileData);
  Inject<MapView>()->onChangeView.Subscribe(this, &HomePanel::TurnCompass);
  startUp->onTutorialOver.Subscribe(this, &HomePanel::CheckForCallout);
  // The badge stores its list before it raises this event, so the optional behind All() holds a
  // value here.
  notifications->onReceived.Subscribe(this, [this] {
    SendEvent(InboxEvents::ON_RECEIVE_NEW_NOTIFICATIONS, UserNotificationListEventArgs{*notifications->All()});
  });
  // The view event reports changes only, so the needle has to be set once by hand.
  TurnCompass();
}

void HomePanel::Setup(const Args&) {
  uiSystem->onChangeFocus.Subscribe(this, [this](const QString& focus) {
    if (focus != Id()) toolTipBubble->Hide();
  });
  RunAttachDuties();
}

void HomePanel::OnFirstCredentials() {
  userProfile->Load(true, true, true);
  RunAttachDuties();
}

void HomePanel::RunAttachDuties() {
  notifications->CheckOnceLoaded();
  Rect().SetAsFirstSibling();
  UserProfile_OnLoad(true);
  const bool knowsPlusButton = Inject<IPreferences>()->GetInt(HAS_CLICKED_PLUS_BTN) != 0;
  // Without the check for a running pulse, the second run of these duties would start another loop
  // on the same button.
  if (!knowsPlusButton && !pulsing.IsRunning()) pulsing = Run(PulsePlusButton());
  toolTipBubble->Hide();
}

void HomePanel::ShowAnimation(Callback onFinish, Callback onUpdate) {
  // The update callback is called a single time, ahead of the base animation, which is given none.
  if (onUpdate) onUpdate();
  UIPopupBase::ShowAnimation(std::move(onFinish), nullptr);
  Inject<IWrldMapController>()->IgnoreInputByMap(false);
}

void HomePanel::UserProfile_OnLoad(bool success) {
  const auto user = userProfile->UserInfo();
  if (success && user && !IsBlank(user->profilePicture)) avatarImage->Load(user->profilePicture);
  // The callout is looked for even after a failed load. Before the tutorial is finished it is left
  // alone, and onTutorialOver brings the check later.
  if (startUp->IsOnboarded()) CheckForCallout();
}

void HomePanel::CheckForCallout() {
  After(CALLOUT_DELAY, [this] { toolTipBubble->CheckForToolTip(userProfile); });
}

void HomePanel::TryToRefreshProfileData() {
  // The time starts at 0, so a session start at 90 is skipped, since 90 - 0 is not above 120. One
  // at 130 reloads, and the next reload needs a time above 250.
  if (userAuthSystem->IsAnonymous() || Time::Elapsed() - lastTimeProfileLoaded <= USERDATA_REFRESH_PERIOD) return;
  lastTimeProfileLoaded = Time::Elapsed();
  userProfile->Reload(false, false, false);
}

void HomePanel::SetChatsNotificationDotVisible(int unreadChats) {
  // Kept because UnreadChatOpenedFromWall works out the new count by taking one from it.
  totalUnreadChats = unreadChats;
  Objects::SetActive(myChatsRedNotificationGO, unreadChats > 0);
}

void HomePanel::OnPressedUserMenu() {
  if (userAuthSystem->IsAnonymous()) {
    uiSystem->ShowPopup(Constants::POPUP_NAME_GUEST_USER_MENU, true);
    return;
  }
  // The menu is built from the lists as they stand now. The request then asks for a newer list,
  // which reaches the menu through the event, and MarkSeen clears the counter for what was counted
  // so far.
  const UserMenuArgs menu{this, notifications->All(), notifications->Unseen()};
  SetOneListener(uiSystem->Open<ICustomEventListener>(menu, true));
  notifications->RequestNotifications();
  notifications->MarkSeen();
}

void HomePanel::OnPressExplore() {
  auto* explore = uiSystem->Open<ICustomEventSender>(ExploreWallArgs{}, true);
  if (explore) explore->SetOneListener(this);
}

void HomePanel::OnPressChats() { uiSystem->Open(ConversationsListArgs{}, true); }

void HomePanel::OnPressedAddPin() {
  // A running pulse means that the preference was not yet set, so it is written here and the
  // button does not pulse in later runs.
  if (pulsing.IsRunning()) Inject<IPreferences>()->SetInt(HAS_CLICKED_PLUS_BTN, 1);
  StopAddPinBtnAnimation();
  uiSystem->Open(CreatePostAtPositionArgs{});
}

void HomePanel::StopAddPinBtnAnimation() { pulsing.Stop(); }

Task HomePanel::PulsePlusButton() {
  const Weak<Button> button = createPostButton;
  // The loop below has no end of its own, so the resting size and colour are restored here when
  // the coroutine is torn down. The button is held weakly because it may be gone by then.
  const ScopeGuard comeToRest([button, restColor = plusColor] {
    if (!button) return;
    Tweens::Kill(button);
    button->setScale(1);
    button->SetColor(restColor);
  });
  // Starts the colour and the scale together but returns only the scale tween to wait for. Both
  // last PULSE_SECONDS, so they end together.
  const auto swing = [&](double scale, QColor from, QColor to, Ease ease) {
    Tweens::Color(button, from, to, PULSE_SECONDS, [button](QColor now) { button->SetColor(now); }).SetEase(ease);
    return Tweens::Scale(button, scale, PULSE_SECONDS).SetEase(ease);
  };
  for (;;) {
    co_await Seconds(PULSE_PAUSE);
    co_await UntilShown(button.Get(), PULSE_PAUSE);
    co_await swing(PULSE_SCALE, plusColor, pulseColor, Ease::InBack);
    co_await swing(1, pulseColor, plusColor, Ease::OutBack);
    co_await Seconds(PULSE_PAUSE);
  }
}

void HomePanel::OnPressOrientation() { WrldMapHelper::RotateTo(0); }

void HomePanel::TurnCompass() { RectTransform(orientationIcon).SetRotation(Inject<MapView>()->Heading()); }

void HomePanel::SetMyLocation() { MapNavigation::GoToMyLocation(Constants::DEFAULT_CAMERA_ZOOM); }

void HomePanel::SetupMapForLocation(LatLong location) {
  WrldMapHelper::LocateTo(location, Constants::DEFAULT_CAMERA_ZOOM);
}

QML_TYPE(HomePanel)
#include "moc_home_panel.cpp"
