/*
 * Shows one notice at a time, replacing the last, until it is tapped, dismissed or timed out.
 */
#include "platform/desktop/notifications/banner.h"

#include "engine/base/log.h"
#include "engine/text/bounded_text.h"

namespace {
constexpr std::chrono::seconds SHOW_TIME{4};
}

Banner::Banner() {
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, this, &Banner::Dismiss);
}

void Banner::Show(Notice notice) {
  icon = notice.icon;
  title = Bounded(notice.title);
  text = Bounded(notice.text);
  onTap = std::move(notice.onTap);
  shown = true;
  timer.start(SHOW_TIME);
  emit Changed();
}

void Banner::Tap() {
  // Copied because Dismiss clears onTap; running it afterwards lets the action show a new notice.
  const auto action = onTap;
  Dismiss();
  if (action) Guarded(action);
}

void Banner::Dismiss() {
  shown = false;
  onTap = nullptr;
  timer.stop();
  emit Changed();
}

#include "moc_banner.cpp"
