#pragma once

#include "core/callouts/callout_source.h"
#include "engine/tween/tween.h"
#include "ui/images/url_image.h"
#include "ui/tooltip/reminder_countdown_controller.h"

/// Shows a callout as a speech bubble that grows out of its arrow, next to the control that the callout is about.
class ToolTipBubble : public Component {
  Q_OBJECT
  FIELD(Label*, titleLabel)
  FIELD(Label*, bodyLabel)
  FIELD(UrlImage*, icon)
  /// The arrow, inside the bubble. Without one the bubble is not positioned.
  OPTIONAL_FIELD(QQuickItem*, pointerTransform, nullptr)
  FIELD(QQuickItem*, bubbleTransform)
  /// Its object shows only for a callout with an icon.
  FIELD(ReminderCountdownController*, reminderCountdownController)
  LIST_FIELD(QQuickItem, hideObjectOnShow)
  /// The control for each callout type, by the type's number.
  LIST_FIELD(QQuickItem, pointerTargets)
  /// The template puts the bubble at this edge of its area, with the arrow on that side.
  Q_PROPERTY(BubbleLocation location MEMBER location NOTIFY locationChanged)

 public:
  enum class BubbleLocation { Bottom, Top };
  Q_ENUM(BubbleLocation)

  /// Shows the first callout for the home screen that this device has not shown yet, at most one in a run.
  void CheckForToolTip(ICalloutSource* userProfile);
  void Show(const CalloutItem& calloutData);
  /// Ignored while the bubble still grows.
  Q_INVOKABLE void Hide();
  void SetPointerTargets(List<QQuickItem*> targets) { pointerTargets = std::move(targets); }
  bool IsShown() const { return isShown; }

  /// Raised when the bubble starts to shrink.
  Event<> OnHide;

 Q_SIGNALS:
  void locationChanged();

 private:
  void PointAt(QQuickItem* target);
  Tween Animate(bool show);
  void SetScale(double scale) const;

  BubbleLocation location = BubbleLocation::Bottom;
  /// From the bubble's centre to the point about which it scales.
  double pivotOffset = 0;
  bool isShown = false;
  Tween scaling;
};
