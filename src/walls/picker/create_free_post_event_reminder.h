/*
 * Declares a foldable callout panel that takes its two heights, its animation time and its callout
 * type from fields, and stops waiting for the profile once disabled.
 */
#pragma once

#include "engine/widgets/label.h"
#include "ui/images/url_image.h"
#include "ui/tooltip/reminder_countdown_controller.h"

/// The drop screen's foldable panel that announces an event until its countdown has run out.
class CreateFreePostEventReminder : public Component {
  Q_OBJECT
  FIELD(QQuickItem*, reminderBlock)
  FIELD(QQuickItem*, chevronImage)
  FIELD(Label*, reminderTitle)
  FIELD(Label*, reminderDescription)
  FIELD(UrlImage*, reminderImage)
  FIELD(ReminderCountdownController*, reminderCountdownController)
  FIELD(double, expandedHeight)
  FIELD(double, foldedHeight)
  FIELD(double, animationDuration)
  OPTIONAL_FIELD(int, calloutItemType, static_cast<int>(CalloutItemType::PostDropOnMap))

 public:
  Q_INVOKABLE void ExpandClicked();

 protected:
  void OnStarted() override;
  void OnDisabled() override { profileLoad.Cancel(); }

 private:
  void CheckIfCanShowCallout();

  // Set only if the profile was not yet loaded when the component started.
  Subscription profileLoad;
  // The first press therefore goes to expandedHeight, the second back to foldedHeight.
  bool isExpanded = false;
};
