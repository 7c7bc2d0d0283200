#include "feed/highlights/highlight_item.h"

#include "core/helpers/date_time_helper.h"
#include "engine/tween/tween.h"
#include "posts/post_text.h"

namespace {
constexpr double LIFT_SECONDS = 0.4;
}  // namespace

void HighlightItem::Setup(const PostData& data, int index, ToggleHandler onToggle) {
  postId = data.postId;
  highlightIndex = index;
  onToggleItem = std::move(onToggle);
  nameLabel->SetText(AuthorName(data));
  timeLabel->SetText(DateTimeHelper::GetTimeAgoFormat(data.postTime, true));
  profileImage->Load(data.userInfo ? data.userInfo->profilePicture : QString());
}

void HighlightItem::ForceToggleOn() {
  ignoreToggleEvent = true;
  toggle->SetIsOn(true);
  ignoreToggleEvent = false;
}

void HighlightItem::OnToggle(bool value) {
  if (!ignoreToggleEvent && onToggleItem) onToggleItem(value, highlightIndex);
  AnimateToggle(value);
}

void HighlightItem::AnimateToggle(bool value) {
  if (value == std::exchange(isOnLate, value)) return;
  Tweens::Kill(itemContent);
  Tweens::Value(itemContent, itemContent->y(), value ? -selectedHeight : 0, LIFT_SECONDS, [this](double y) {
    itemContent->setY(y);
  }).SetEase(Ease::InOutCubic);
}

QML_TYPE(HighlightItem)

#include "moc_highlight_item.cpp"
