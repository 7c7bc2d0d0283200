#pragma once

#include "chats/messages/chat_events.h"
#include "core/data/conversation_data.h"
#include "core/events/custom_event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"

/// The chat that a row's event is about.
struct ConversationEventArgs {
  Ref<ConversationData> conversationData;
};

/// A chat's row that slides aside to show its pin, mute and exit buttons.
class UIConversationBlock : public Component, public ICustomEventSender, public IDragHandler {
  Q_OBJECT
  FIELD(Label*, title)
  FIELD(Label*, membersText)
  FIELD(QQuickItem*, infoPanel)
  FIELD(QQuickItem*, background)
  FIELD(QQuickItem*, actionButtons)
  FIELD(QQuickItem*, muteIcon)
  FIELD(QQuickItem*, unmuteIcon)

 public:
  void Setup(const Ref<ConversationData>& data, ICustomEventListener* newListener, bool isAmember);
  /// The row then no longer slides.
  void SetLeftTheConvo(bool hideButtons);
  void SetMute(bool value);

  Q_INVOKABLE void OnPressedPin() {
    SendEvent(ConversationBlockEvents::PIN_EVENT, ConversationEventArgs{conversationData});
  }
  Q_INVOKABLE void OnPressedExitConvo() {
    SendEvent(ConversationBlockEvents::EXIT_EVENT, ConversationEventArgs{conversationData});
  }
  Q_INVOKABLE void OnPressedMute() {
    SendEvent(ConversationBlockEvents::MUTE_EVENT, ConversationEventArgs{conversationData});
  }

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void SetSwipe(double value);

  Ref<ConversationData> conversationData;
  /// 1 while the buttons are covered, 0 when they all show.
  double swipe = 1;
  bool hasLeft = false;
};
