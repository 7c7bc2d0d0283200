#pragma once

#include "accounts/account_events.h"
#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "ui/layout/snap_wheel.h"

/// Three wheels for a date in the last hundred years; answers once, as it closes.
class UserBirthdayPickerPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(SnapWheel*, dayWheel)
  FIELD(SnapWheel*, monthWheel)
  FIELD(SnapWheel*, yearWheel)

 public:
  void Setup(const Args& args) override;
  void Close() override;
  Q_INVOKABLE void OnSubmit();

 private:
  void SetupDates();
  void OnUpdateDayCount();
  int Year() const { return startYear + yearWheel->SelectedIndex(); }
  int Month() const { return monthWheel->SelectedIndex() + 1; }

  QDate todayDate;
  int startYear = 0;
  std::optional<DatePickerArgs> date;
};
