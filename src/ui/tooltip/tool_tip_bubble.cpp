/*
 * Picks a callout that is due, shows it in a bubble and records it in the stored settings. Show
 * fills the bubble, PointAt finds the offset of the arrow's point, and Animate then drives
 * SetScale, which needs that offset at every step; so pointing has to come before growing. Hide
 * plays the animation backwards and clears the bubble only when it has finished.
 */
#include "ui/tooltip/tool_tip_bubble.h"

#include "core/storage/user_settings.h"

namespace {
constexpr double SCALE_SECONDS = 0.4;

bool IsForHomePanel(CalloutItemType type) {
  using enum CalloutItemType;
  return type == PlusIcon || type == FriendConversationsIcon || type == ProfileButton;
}
}  // namespace

void ToolTipBubble::CheckForToolTip(ICalloutSource* userProfile) {
  if (userProfile->IsToolTipShown()) return;
  auto settings = LocalStorage::Read<UserSettings>();
  const Ref<CalloutItem> callout = userProfile->Callouts().Find([&](const Ref<CalloutItem>& item) {
    return item && IsForHomePanel(item->calloutType) && !settings.tooltipHistory.Contains(item->ToString()) &&
           item->enabled && Time::Now() <= item->countdownEndUtc;
  });
  if (!callout) return;
  Show(*callout);
  // This string is the key that the search above looks for, so a callout whose ToString result
  // changes counts as a new one.
  settings.tooltipHistory.push_back(callout->ToString());
  settings.Save();
  userProfile->DisableToolTips();
}

void ToolTipBubble::Show(const CalloutItem& calloutData) {
  Objects::SetActive(bubbleTransform, true);
  titleLabel->SetText(calloutData.title);
  bodyLabel->SetText(calloutData.description);
  reminderCountdownController->SetActive(!calloutData.icon.isEmpty());
  if (!calloutData.icon.isEmpty()) icon->Load(calloutData.icon);
  reminderCountdownController->SetCountdownData(calloutData, ReminderCountdownController::CountdownFormat::LongOneUnit);
  Objects::SetActive(hideObjectOnShow, false);
  const int type = static_cast<int>(calloutData.calloutType);
  // A type beyond the end of the list, or one with an empty entry, leaves the bubble where it was.
  if (pointerTransform && pointerTargets.HasIndex(type) && pointerTargets[type]) PointAt(pointerTargets[type]);
  Animate(true);
  isShown = true;
}

void ToolTipBubble::PointAt(QQuickItem* target) {
  // Back to full size first, as the scale left by an earlier shrinking would distort the
  // conversion to the bubble's coordinates below.
  SetScale(1);
  const QPointF centre = RectTransform(target).ScreenRect().center();
  location = centre.y() > Screen::Height() / 2 ? BubbleLocation::Top : BubbleLocation::Bottom;
  Q_EMIT locationChanged();

  const double x = RectTransform(bubbleTransform).ToLocal(centre).x();
  pointerTransform->setX(x - pointerTransform->width() / 2);
  // In a bubble 300 wide with its target at x = 250, the offset is 250 - 150 = 100.
  pivotOffset = x - bubbleTransform->width() / 2;
}

void ToolTipBubble::Hide() {
  // A running animation blocks this in either direction, so a second press during the shrinking
  // does not raise OnHide again.
  if (!bubbleTransform->isVisible() || scaling.IsActive()) return;
  Animate(false).OnComplete(this, [this] {
    icon->Clear();
    Objects::SetActive(bubbleTransform, false);
    Objects::SetActive(hideObjectOnShow, true);
  });
  isShown = false;
  OnHide.Raise();
}

Tween ToolTipBubble::Animate(bool show) {
  const double from = show ? 0 : 1;
  // Ends the running animation, or two of them would set the scale in turn.
  scaling.Kill();
  SetScale(from);
  scaling = Tweens::Value(this, from, 1 - from, SCALE_SECONDS, [this](double scale) { SetScale(scale); });
  return scaling.SetEase(show ? Ease::OutBack : Ease::InBack);
}

void ToolTipBubble::SetScale(double scale) const {
  // Qt scales only about an item's corners and middles; the shift keeps the arrow's point in place instead.
  const RectTransform bubble(bubbleTransform);
  bubble.SetScale(scale);
  // With an offset of 100 and a scale of 0.5, the arrow's point moves in to 50 from the centre,
  // and the shift of 100 * 0.5 = 50 brings it back to 100.
  bubble.SetAnchoredX(pivotOffset * (1 - scale));
}

QML_TYPE(ToolTipBubble)

#include "moc_tool_tip_bubble.cpp"
