#pragma once

#include "engine/widgets/button.h"

class Toggle;

/// Keeps at most one of its toggles on. While its hooks are switched off the toggles are independent.
class ToggleGroup : public Component {
  Q_OBJECT
  /// Whether a tap on the toggle that is on switches it off.
  OPTIONAL_FIELD(bool, allowSwitchOff, false)

 public:
  void SetAllowSwitchOff(bool allow) { allowSwitchOff = allow; }
  /// The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true) { SwitchOffAllBut(nullptr, notify); }

 private:
  friend class Toggle;
  void SwitchOffAllBut(const Toggle* kept, bool notify);

  List<QPointer<Toggle>> toggles;
};

/// A button that is on or off. Its action runs at every change and may take the new state, or else its `argument`.
class Toggle : public Button {
  Q_OBJECT
  Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOnWithoutNotify NOTIFY isOnChanged)
  Q_PROPERTY(ToggleGroup* group READ Group WRITE SetGroup)

 public:
  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` if the state changes, after the group's other toggle has gone off.
  void SetIsOn(bool on) { Switch(on, true); }
  void SetIsOnWithoutNotify(bool on) { Switch(on, false); }

  ToggleGroup* Group() const { return group; }
  void SetGroup(ToggleGroup* newGroup);

  void Click() override;

  Event<bool> onValueChanged;

 Q_SIGNALS:
  void isOnChanged();

 private:
  friend class ToggleGroup;
  void Switch(bool on, bool notify);
  bool IsGrouped() const { return group && group->AreHooksEnabled(); }

  bool isOn = false;
  QPointer<ToggleGroup> group;
};
