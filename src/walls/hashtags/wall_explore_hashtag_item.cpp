/*
 * Fills a hashtag chip and passes its toggle changes on to the handler from Setup.
 */
#include "walls/hashtags/wall_explore_hashtag_item.h"

#include "core/helpers/text_helper.h"
#include "engine/text/format.h"

void WallExploreHashtagItem::Setup(const QString& text, int count, ToggleGroup* toggleGroup, PressHandler handler) {
  hashtag = text;
  // Only the label is lower-cased: "Cats" reads "#cats", but the handler still receives "Cats".
  tagText->SetText(Format(HashTagFormat, text.toLower()));
  numberText->SetText(Format(CountFormat, TextHelper::CompactIntStringFormat(count, "")));
  toggle->SetGroup(toggleGroup);
  onPress = std::move(handler);
}

void WallExploreHashtagItem::OnValueChange(bool value) {
  if (onPress) onPress(value, hashtag);
}

QML_TYPE(WallExploreHashtagItem)
#include "moc_wall_explore_hashtag_item.cpp"
