#pragma once

#include "core/session/user_auth.h"
#include "core/state_machine/state_machine.h"

/// The sign-in and sign-up overlay of the map scene.
class AuthorizationController : public StateMachineBase {
  Q_OBJECT

 public:
  bool IsAnonymous() const { return userAuthSystem->IsAnonymous(); }

 private:
  Inject<IUserAuthSystem> userAuthSystem;
};
