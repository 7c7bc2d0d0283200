/*
 * Fills one entry of a wall choice and passes its toggles on. Both Setup overloads go through
 * Bind, where a null chat stands for the public wall and settles the caption, the icon and what
 * the handler later receives.
 */
#include "chats/older/location_pin_item.h"

#include "chats/messages/chat_members.h"

void LocationPinItem::Setup(const QString& address, ToggleHandler handler) {
  Bind(address, nullptr, std::move(handler));
}

void LocationPinItem::Setup(const Ref<ConversationData>& data, ToggleHandler handler) {
  Bind(data->title, data, std::move(handler));
  const auto creator = ChatMembers::Creator(*data);
  // A chat without a known creator loads an empty address, so no picture of an earlier chat is
  // asked for.
  texturedIcon->Load(creator ? creator->profilePicture : QString());
}

void LocationPinItem::Bind(const QString& text, const Ref<ConversationData>& chat, ToggleHandler handler) {
  conversationData = chat;
  onToggle = std::move(handler);
  title->SetText(text);
  kindText->SetText(chat ? "FRIENDS WALL" : "PUBLIC WALL");
  defaultIcon->setVisible(!chat);
  texturedIcon->SetActive(static_cast<bool>(chat));
}

void LocationPinItem::SetSelected(bool value) {
  selectionMark->setVisible(value);
  title->SetColor(value ? selectedColor : unselectedColor);
}

void LocationPinItem::OnToggle(bool value) {
  if (onToggle) onToggle(value, conversationData);
}

QML_TYPE(LocationPinItem)
#include "moc_location_pin_item.cpp"
