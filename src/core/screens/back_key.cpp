/*
 * Keeps one app-wide stack of back key handlers and offers each press to the last of them.
 * Handlers enter and leave it through their enable and disable hooks, and their place follows the
 * order of the screens they sit in.
 */
#include "core/screens/back_key.h"

#include "core/screens/ui_popup_base.h"
#include "core/screens/ui_system.h"
#include "engine/input/input.h"
#include "platform/device.h"

namespace {
UIPopupBase* ScreenOf(const AndroidButtonBackBase* handler) {
  return handler ? Objects::GetComponentInParent<UIPopupBase>(handler->Item()) : nullptr;
}

// Sibling order tells which screen is on top only under a common parent, so screens with different
// parents never cover each other.
bool LiesOver(const UIPopupBase* upper, const UIPopupBase* lower) {
  return upper && lower && upper->Item()->parentItem() == lower->Item()->parentItem() &&
         upper->Rect().SiblingIndex() > lower->Rect().SiblingIndex();
}

/// The enabled handlers, the one that gets the key last.
class ButtonBackStack : public QObject {
 public:
  ButtonBackStack() { Input::Current().onBack.Subscribe(this, &ButtonBackStack::Press); }

  /// A screen that comes back under open ones must not take the key from them.
  void Add(AndroidButtonBackBase* handler) {
    // With [quit, B] and A coming back under B's screen, `covering` is 1 and the list becomes
    // [quit, A, B], so B keeps the key. The quit handler is skipped, or a handler could land
    // before it.
    const int covering = handlers.FindIndex([&](const AndroidButtonBackBase* other) {
      return !qobject_cast<const AndroidButtonBackApplicationQuit*>(other) &&
             LiesOver(ScreenOf(other), ScreenOf(handler));
    });
    handlers.Insert(covering < 0 ? handlers.Count() : covering, handler);
  }

  List<Weak<AndroidButtonBackBase>> handlers;

 private:
  void Press() {
    handlers.Remove(nullptr);
    if (handlers.empty() || (uiSystem && uiSystem->IsLockedUI())) return;
    const UIPopupBase* screen = ScreenOf(handlers.back());
    // A press while the top screen is closing is swallowed, not passed on to the screen below.
    if (!screen || !screen->IsClosing()) handlers.back()->OnButtonBackComplete();
  }

  Inject<IUISystem> uiSystem;
};
}  // namespace

void AndroidButtonBackBase::OnEnabled() { AppWide<ButtonBackStack>().Add(this); }

void AndroidButtonBackBase::OnDisabled() { AppWide<ButtonBackStack>().handlers.Remove(this); }

// Goes past `Add` to the front, whatever screens are open.
void AndroidButtonBackApplicationQuit::OnEnabled() { AppWide<ButtonBackStack>().handlers.Insert(0, this); }

void AndroidButtonBackApplicationQuit::OnButtonBackComplete() { Inject<IDevice>()->Quit(); }

QML_TYPE(AndroidButtonBackApplicationQuit)
QML_TYPE(BackKeyHandler)

#include "moc_back_key.cpp"
