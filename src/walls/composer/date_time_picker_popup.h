#pragma once

#include "core/events/custom_event.h"
#include "core/screens/ui_popup_base.h"
#include "ui/layout/snap_wheel.h"
#include "walls/wall_events.h"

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

/// Five wheels that pick a day and a time.

class DateTimePickerPopup : public UIPopupBase, public ICustomEventSender {
  Q_OBJECT
  FIELD(SnapWheel*, dayWheel)
  FIELD(SnapWheel*, monthWheel)
  FIELD(SnapWheel*, yearWheel)
  FIELD(SnapWheel*, hourWheel)
  FIELD(SnapWheel*, minuteWheel)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnSubmit();

 private:
  DateTimePickerArgs Selected() const;
  void OnUpdateDayCount();
};
