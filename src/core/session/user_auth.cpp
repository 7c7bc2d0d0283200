#include "core/session/user_auth.h"

#include "core/state_machine/state_machine.h"

bool RequireMember() {
  if (!Inject<IUserAuthSystem>()->IsAnonymous()) return true;
  Inject<IStateMachine>()->SetState(AuthorizationState::SignUp);
  return false;
}
