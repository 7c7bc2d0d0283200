/*
 * Keeps a callout's remaining time current with a single repeating routine, which refreshes every
 * second in the short format and every minute in the long ones. SetCountdownData stores the
 * callout and the format before it starts the routine, because each refresh reads both.
 */
#include "ui/tooltip/reminder_countdown_controller.h"

#include "core/helpers/date_time_helper.h"

void ReminderCountdownController::SetCountdownData(const CalloutItem& callout, CountdownFormat format) {
  calloutItem = callout;
  countdownFormat = format;
  ShowCountdown(callout.countDownEnabled);
  // Stops even when the new callout has no countdown, or the earlier loop would go on refreshing
  // beside it.
  refreshing.Stop();
  if (callout.countDownEnabled) refreshing = Run(KeepRefreshing());
}

Task ReminderCountdownController::KeepRefreshing() {
  while (true) {
    SetData();
    co_await Seconds(countdownFormat == CountdownFormat::Short ? 1 : 60);
  }
}

void ReminderCountdownController::SetData() {
  const double left = Time::Now().msecsTo(calloutItem.countdownEndUtc) / 1000.0;
  if (left <= 0) {
    OnCountdownEnded.Raise();
    return ShowCountdown(false);
  }
  const double total = calloutItem.countdownStartUtc.msecsTo(calloutItem.countdownEndUtc) / 1000.0;
  // With 30 of 120 seconds left the gauge is a quarter full. Before the countdown's start, left
  // exceeds total, and taking the larger as divisor holds the gauge at 1. As left is above zero
  // here, the divisor is too.
  if (countdownFilledImage) countdownFilledImage->SetFillAmount(left / std::max(total, left));
  countdownText->SetText(TextFor(left));
}

void ReminderCountdownController::ShowCountdown(bool show) {
  Objects::SetActive(countdownFilledImage, show);
  countdownText->SetActive(show);
}

QString ReminderCountdownController::TextFor(double secondsLeft) const {
  using namespace DateTimeHelper;
  if (countdownFormat == CountdownFormat::Short) return GetTimeRemainingShortFormat(secondsLeft);
  const bool oneUnit = countdownFormat == CountdownFormat::LongOneUnit;
  return (oneUnit ? GetTimeRemainingFormat(secondsLeft) : GetTimeRemainingFormatTwoUnits(secondsLeft)) + " Remaining";
}

QML_TYPE(ReminderCountdownController)

#include "moc_reminder_countdown_controller.cpp"
