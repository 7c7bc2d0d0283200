/*
 * Shows a chat's row and lets a drag uncover its buttons. All movement goes through SetSwipe,
 * which keeps the stored value, the panel's place and the background in step. Once hasLeft is set,
 * drags are ignored and the background stays transparent.
 */
#include "chats/older/ui_conversation_block.h"

#include "engine/text/format.h"

void UIConversationBlock::Setup(const Ref<ConversationData>& data, ICustomEventListener* newListener, bool isAmember) {
  conversationData = data;
  SetOneListener(newListener);
  title->SetText(data->title);
  // The list counts the user too: 3 ids give "You, and 2 more", and 1 gives "You".
  const int others = data->usersIds.Count() - 1;
  membersText->SetText(others < 1 ? "You" : Format("You, and {0} more", others));
  // Cleared before SetSwipe, which would otherwise leave the background's opacity untouched on a
  // reused row.
  hasLeft = false;
  SetSwipe(1);
  if (!isAmember) SetLeftTheConvo(false);
}

void UIConversationBlock::SetLeftTheConvo(bool hideButtons) {
  hasLeft = true;
  membersText->SetText("You are no longer a participant");
  background->setOpacity(0);
  if (hideButtons && swipe < 1) {
    Tweens::Value(this, swipe, 1, 0.5, [this](double value) { SetSwipe(value); }).SetEase(Ease::OutQuart);
  }
}

void UIConversationBlock::SetMute(bool value) {
  muteIcon->setVisible(value);
  unmuteIcon->setVisible(!value);
}

void UIConversationBlock::OnDrag(const PointerEvent& event) {
  // The drag is measured in widths of the buttons: with 200 wide buttons, moving 50 to the left
  // takes swipe from 1 to 0.75.
  if (!hasLeft) SetSwipe(std::clamp(swipe + event.delta.x() / actionButtons->width(), 0.0, 1.0));
}

void UIConversationBlock::OnEndDrag(const PointerEvent&) {
  // Snaps to the nearer end; exactly 0.5 covers the buttons.
  if (!hasLeft) SetSwipe(swipe < 0.5 ? 0 : 1);
}

void UIConversationBlock::SetSwipe(double value) {
  swipe = value;
  RectTransform(infoPanel).SetAnchoredX((value - 1) * actionButtons->width());
  if (!hasLeft) background->setOpacity(1 - value);
}

QML_TYPE(UIConversationBlock)
#include "moc_ui_conversation_block.cpp"
