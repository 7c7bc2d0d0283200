#pragma once

#include "core/data/conversation_data.h"
#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "ui/images/url_image.h"

/// One choice among the walls of a place: its public wall, or a chat that is pinned there.
class LocationPinItem : public Component {
  Q_OBJECT
  FIELD(Label*, title)
  FIELD(Label*, kindText)
  FIELD(QQuickItem*, defaultIcon)
  FIELD(UrlImage*, texturedIcon)
  FIELD(QQuickItem*, selectionMark)
  FIELD(QColor, selectedColor)
  FIELD(QColor, unselectedColor)

 public:
  /// The chat is absent for the public wall.
  using ToggleHandler = std::function<void(bool, const Ref<ConversationData>&)>;

  void Setup(const QString& address, ToggleHandler handler);
  void Setup(const Ref<ConversationData>& data, ToggleHandler handler);
  void SetSelected(bool value);
  Q_INVOKABLE void OnToggle(bool value);

 private:
  void Bind(const QString& text, const Ref<ConversationData>& chat, ToggleHandler handler);

  Ref<ConversationData> conversationData;
  ToggleHandler onToggle;
};
