#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"

/// The chip of a trending hashtag. Its template gives it the look for each state.
class WallExploreHashtagItem : public Component {
  Q_OBJECT
  FIELD(Toggle*, toggle)
  FIELD(Label*, tagText)
  FIELD(Label*, numberText)

 public:
  using PressHandler = std::function<void(bool on, const QString& hashtag)>;

  static constexpr char HashTagFormat[] = "#{0}";
  static constexpr char CountFormat[] = "({0})";

  void Setup(const QString& text, int count, ToggleGroup* toggleGroup, PressHandler handler);
  /// Changes the look without calling the handler.
  void ManualSetToggle(bool value) { toggle->SetIsOnWithoutNotify(value); }
  Q_INVOKABLE void OnValueChange(bool value);

 private:
  PressHandler onPress;
  QString hashtag;
};
