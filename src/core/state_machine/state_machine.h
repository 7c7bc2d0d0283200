#pragma once

#include <map>

#include "core/data/screen_modes.h"
#include "engine/scene/component.h"

/// A full-screen flow that shows one numbered state at a time. The app's only one is signing in.
class IStateMachine {
 public:
  static constexpr int NO_STATE = -1;

  virtual ~IStateMachine() = default;
  virtual void SetState(int state, const Args& args = {}) = 0;
  void SetState(AuthorizationState state, const Args& args = {}) { SetState(static_cast<int>(state), args); }
  /// Enters a state with the record of its screen, which reads it with `args.Opened<R>()`.
  template <class R>
    requires requires { R::ID; }
  void SetState(AuthorizationState state, R record) {
    SetState(state, Args::Of(std::move(record)));
  }
  virtual void Stop() = 0;
  /// The state shown last, or `NO_STATE`.
  virtual int State() const = 0;
};

/// One screen of a state machine.
class IStateMachineState {
 public:
  virtual ~IStateMachineState() = default;
  virtual void OnStartState(IStateMachine* machine, const Args& args) = 0;
  virtual void OnEndState() = 0;
  virtual void FirstStart() = 0;

  /// Asks the machine to take the previous screen away.
  Event<> OnHidePrevState;
};

/// The base of state screens. Overrides call the base.
class StateMachineStateBase : public Component, public IStateMachineState {
  Q_OBJECT
  /// Off for a screen that calls `HidePrevState` itself, after its entrance.
  OPTIONAL_FIELD(bool, hidePrevStateInStartState, true)

 public:
  void OnStartState(IStateMachine* machine, const Args& args) override;
  void OnEndState() override { stateIsActive = false; }
  void FirstStart() override { stateIsActive = true; }
  void HidePrevState();

 protected:
  Weak<IStateMachine> stateMachine;
  bool stateIsActive = false;
};

/// Makes each state's screen from its template on first use, keeps it inside `uiPanel`, and shows one at a time.
class StateMachineBase : public Component, public IStateMachine {
  Q_OBJECT
  OPTIONAL_FIELD(bool, autoStart, true)
  FIELD(QQuickItem*, uiPanel)

 public:
  static constexpr int STATE_COUNT = static_cast<int>(AuthorizationState::CompleteProfileBirthday) + 1;

  using IStateMachine::SetState;
  void SetState(int state, const Args& args = {}) override;
  void Stop() override;
  int State() const override { return newState; }
  static QString GetStatePrefabPath(int state);

 protected:
  void OnStarted() override;
  /// The template of a state's screen; empty for a number that is no state.
  virtual QString TemplateOf(int state) const;

 private:
  IStateMachineState& StateAt(int state);
  void EnableOrDisable(int state, bool enable);
  void OnHidePrevStateHandler();

  std::map<int, Weak<IStateMachineState>> states;
  int prevState = NO_STATE;
  int newState = NO_STATE;
};
