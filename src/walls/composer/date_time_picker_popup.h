#pragma once

#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "ui/layout/snap_wheel.h"

/// What the date-time picker's wheels stood on.
struct DateTimePickerArgs {
  /// In local time.
  QDateTime ToDateTime() const { return {QDate(year, month, day), QTime(hour, minute)}; }

  int day = 1;
  int month = 1;
  int year = 0;
  int hour = 0;
  int minute = 0;
};

/// Five wheels that pick a day and a time. Arguments: [the date to start on, as text]; without one it starts on now.
class DateTimePickerPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(SnapWheel*, dayWheel)
  FIELD(SnapWheel*, monthWheel)
  FIELD(SnapWheel*, yearWheel)
  FIELD(SnapWheel*, hourWheel)
  FIELD(SnapWheel*, minuteWheel)

 public:
  /// Carries `DateTimePickerArgs`.
  static constexpr char EVENT_DATETIME_PICKED_UP[] = "DateTimePickedUp";

  void Setup(const Args& args) override;
  Q_INVOKABLE void OnSubmit();

 private:
  DateTimePickerArgs Selected() const;
  void OnUpdateDayCount();
};
