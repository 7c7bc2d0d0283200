#include "core/screens/back_key.h"

#include "core/screens/ui_system.h"
#include "engine/input/input.h"
#include "platform/device.h"

namespace {
/// The enabled handlers, the latest last.
class ButtonBackStack : public QObject {
 public:
  ButtonBackStack() { Input::Current().onBack.Subscribe(this, &ButtonBackStack::Press); }

  List<Weak<AndroidButtonBackBase>> handlers;

 private:
  void Press() {
    handlers.Remove(nullptr);
    if (handlers.empty() || (uiSystem && uiSystem->IsLockedUI())) return;
    handlers.back()->OnButtonBackComplete();
  }

  Inject<IUISystem> uiSystem;
};
}  // namespace

void AndroidButtonBackBase::OnEnabled() { AppWide<ButtonBackStack>().handlers.push_back(this); }

void AndroidButtonBackBase::OnDisabled() { AppWide<ButtonBackStack>().handlers.Remove(this); }

void AndroidButtonBackApplicationQuit::OnEnabled() { AppWide<ButtonBackStack>().handlers.Insert(0, this); }

void AndroidButtonBackApplicationQuit::OnButtonBackComplete() { Inject<IDevice>()->Quit(); }

QML_TYPE(AndroidButtonBackApplicationQuit)
QML_TYPE(BackKeyHandler)

#include "moc_back_key.cpp"
