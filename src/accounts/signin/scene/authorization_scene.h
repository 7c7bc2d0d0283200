#pragma once

#include "core/state_machine/state_machine.h"

/// The sign-in scene: a flow of its own that covers the map until it stops. It has the overlay's screens, with one
/// form in place of the two profile steps, and four more.
class AuthorizationScene : public StateMachineBase {
  Q_OBJECT

 public:
  enum ExtraState { Selector = STATE_COUNT, OneTimeAccess, FirstLoginIntro, NeedUpdateBuild };

  using StateMachineBase::SetState;
  void SetState(int state, const Args& args = {}) override;
  /// Leaves the scene for the map.
  void Stop() override { Objects::Destroy(Item()); }

 private:
  void OnStarted() override;
  QString TemplateOf(int state) const override;
};
