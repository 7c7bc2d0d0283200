#pragma once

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
  static constexpr char PIN_EVENT[] = "OnPressedPin";
  static constexpr char EXIT_EVENT[] = "OnPressedExit";
  static constexpr char MUTE_EVENT[] = "OnPressedMute";

  void Setup(const Ref<ConversationData>& data, ICustomEventListener* newListener, bool isAmember);
  /// The row then no longer slides.
  void SetLeftTheConvo(bool hideButtons);
  void SetMute(bool value);

  Q_INVOKABLE void OnPressedPin() { SendEvent(PIN_EVENT, ConversationEventArgs{conversationData}); }
  Q_INVOKABLE void OnPressedExitConvo() { SendEvent(EXIT_EVENT, ConversationEventArgs{conversationData}); }
  Q_INVOKABLE void OnPressedMute() { SendEvent(MUTE_EVENT, ConversationEventArgs{conversationData}); }

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void SetSwipe(double value);

  Ref<ConversationData> conversationData;
  /// 1 while the buttons are covered, 0 when they all show.
  double swipe = 1;
  bool hasLeft = false;
};
