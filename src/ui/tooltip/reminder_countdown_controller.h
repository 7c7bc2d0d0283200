#pragma once

#include "core/data/user_data.h"
#include "engine/scene/component.h"
#include "engine/widgets/arc.h"
#include "engine/widgets/label.h"

/// The countdown of a callout, as a gauge and a text that it keeps current.
class ReminderCountdownController : public Component {
  Q_OBJECT
  OPTIONAL_FIELD(Arc*, countdownFilledImage, nullptr)
  FIELD(Label*, countdownText)

 public:
  enum class CountdownFormat { Short, LongOneUnit, LongTwoUnits };

  void SetCountdownData(const CalloutItem& callout, CountdownFormat format);

  /// Raised by every refresh that finds the countdown over.
  Event<> OnCountdownEnded;

 private:
  Task KeepRefreshing();
  void SetData();
  void ShowCountdown(bool show);
  QString TextFor(double secondsLeft) const;

  CalloutItem calloutItem;
  CountdownFormat countdownFormat = CountdownFormat::Short;
  Routine refreshing;
};
