/*
 * Passes the display's keyboard height, converted from pixels to canvas units, to the subclass.
 */
#include "ui/keyboard/keyboard_listener.h"

#include "platform/display.h"

void KeyboardListener::OnEnabled() {
  listening = Inject<IDisplay>()->keyboardHeight.onChanged.Subscribe(
      this, [this](int pixels) { OnKeyboardHeightChanged(pixels / Screen::PixelsPerUnit()); });
}

#include "moc_keyboard_listener.cpp"
