/*
 * Changes screens in two steps. SetState puts the next screen in front while the one before it
 * stays enabled, and that one is ended and disabled when the new screen raises OnHidePrevState.
 * Between the steps prevState holds the screen waiting to go and newState the one shown.
 */
#include "core/state_machine/state_machine.h"

#include "engine/tween/tween.h"

namespace {
constexpr double ENTRANCE_SECONDS = 0.35;
}

void StateMachineStateBase::OnStartState(IStateMachine* machine, const Args&) {
  stateMachine = machine;
  if (hidePrevStateInStartState) HidePrevState();
}

void StateMachineStateBase::HidePrevState() {
  OnHidePrevState.Raise();
  stateIsActive = true;
}

QString StateMachineBase::GetStatePrefabPath(int state) {
  return "UI/Authentication/" + EnumName(static_cast<AuthorizationState>(state));
}

QString StateMachineBase::TemplateOf(int state) const {
  return state >= 0 && state < STATE_COUNT ? GetStatePrefabPath(state) : QString();
}

void StateMachineBase::OnStarted() {
  Objects::SetActive(uiPanel, false);
  if (!autoStart) return;
  SetState(0);
  StateAt(0).FirstStart();
}

void StateMachineBase::SetState(int state, const Args& args) {
  if (TemplateOf(state).isEmpty()) {
    prevState = std::exchange(newState, NO_STATE);
    return;
  }
  IStateMachineState& next = StateAt(state);
  // Entering the shown state again leaves nothing to hide: with newState 2, SetState(2) sets
  // prevState to NO_STATE, so the handler does not disable the screen that has just been
  // restarted.
  prevState = state == newState ? NO_STATE : newState;
  newState = state;  // before the screen starts, since it may move on at once
  Objects::SetActive(uiPanel, true);
  // Subscribed before OnStartState, because the base screen may raise the event inside that call.
  next.OnHidePrevState.Once(this, &StateMachineBase::OnHidePrevStateHandler);
  EnableOrDisable(state, true);
  next.OnStartState(this, args);
}

void StateMachineBase::Stop() {
  OnHidePrevStateHandler();
  if (newState != NO_STATE) EnableOrDisable(std::exchange(newState, NO_STATE), false);
  Objects::SetActive(uiPanel, false);
}

IStateMachineState& StateMachineBase::StateAt(int state) {
  auto& slot = states[state];
  if (!slot) slot = Objects::Instantiate<IStateMachineState>(Objects::LoadTemplate(TemplateOf(state)), uiPanel);
  return *slot;
}

void StateMachineBase::EnableOrDisable(int state, bool enable) {
  auto& screen = dynamic_cast<Behaviour&>(StateAt(state));
  screen.SetActive(enable);
  if (!enable) return;
  Tweens::Kill(screen.Item());
  screen.Rect().SetAsLastSibling();
  screen.Rect().SetScale(0);
  Tweens::Scale(screen.Item(), 1, ENTRANCE_SECONDS).SetEase(Ease::OutQuint);
}

void StateMachineBase::OnHidePrevStateHandler() {
  // Cleared before OnEndState runs, so a repeated raise finds nothing left to end.
  const int previous = std::exchange(prevState, NO_STATE);
  if (previous == NO_STATE) return;
  StateAt(previous).OnEndState();
  EnableOrDisable(previous, false);
}

#include "moc_state_machine.cpp"
