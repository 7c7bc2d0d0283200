#pragma once

#include "core/data/post_data.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/images/url_image.h"

/// One post of a highlight strip: its author's picture, which lifts while the post is shown.
class HighlightItem : public Component {
  Q_OBJECT
  FIELD(Label*, nameLabel)
  FIELD(Label*, timeLabel)
  FIELD(QQuickItem*, itemContent)
  FIELD(UrlImage*, profileImage)
  FIELD(Toggle*, toggle)
  OPTIONAL_FIELD(double, selectedHeight, 100)

 public:
  using ToggleHandler = std::function<void(bool isOn, int index)>;

  void Setup(const PostData& data, int index, ToggleHandler onToggle);
  const QString& PostId() const { return postId; }
  /// Switches the item on without telling its handler.
  void ForceToggleOn();
  /// Hides or shows the picture and the texts, keeping the item's place in the row.
  void ShowContent(bool shown) { itemContent->setVisible(shown); }
  Q_INVOKABLE void OnToggle(bool value);

 private:
  void AnimateToggle(bool value);

  QString postId;
  ToggleHandler onToggleItem;
  int highlightIndex = 0;
  bool isOnLate = false;
  bool ignoreToggleEvent = false;
};
