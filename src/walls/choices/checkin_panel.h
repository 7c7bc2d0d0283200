#pragma once

#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "engine/widgets/label.h"
#include "walls/wall_events.h"

/// Who may see the check-in that the panel's listener is to post.
struct CheckinArgs {
  PostPrivacyOptions privacyOptions = PostPrivacyOptions::Everyone;
};

/// Lets the user check in at a place that the device is near.

class CheckinPanel : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(Label*, buildingNameText)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressedCheckIn();

 protected:
  void OnShowingOver() override { CheckLocation(); }

 private:
  void CheckLocation();
  Task Locate();
  Task CheckIn();

  LatLong place;
  bool canCheckIn = false;
  Routine locating;
  Routine checkingIn;
};
