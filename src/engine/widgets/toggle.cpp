/*
 * Switches buttons on and off, and in a group lets the one going on put out the others. `Switch`
 * stores the state first and then calls the group, which switches the others off; that never calls
 * the group again, so the recursion ends.
 */
#include "engine/widgets/toggle.h"

Toggle* ToggleGroup::ActiveToggle() const {
  return toggles.Find([](const Toggle* toggle) { return toggle && toggle->IsOn(); });
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
  // Handlers run by `Switch` may change the list, so the loop walks a copy.
  for (const auto snapshot = toggles; Toggle * toggle : snapshot) {
    if (toggle && toggle != kept) toggle->Switch(false, notify);
  }
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (group) group->toggles.Remove(this);
  group = newGroup;
  if (!group) return;
  group->toggles.Remove(nullptr);
  group->toggles.push_back(this);
  if (isOn && IsGrouped()) group->SwitchOffAllBut(this, isComponentComplete());
}

void Toggle::Click() {
  if (!isOn || !IsGrouped() || group->allowSwitchOff) SetIsOn(!isOn);
  onClick.Raise();
}

void Toggle::Switch(bool on, bool notify) {
  if (on == std::exchange(isOn, on)) return;
  Q_EMIT isOnChanged();
  if (on && IsGrouped()) group->SwitchOffAllBut(this, notify);
  if (!notify) return;
  RunAction(action, argument.isValid() ? argument : on);
  onValueChanged.Raise(on);
}

QML_TYPE(ToggleGroup)
QML_TYPE(Toggle)
#include "moc_toggle.cpp"
