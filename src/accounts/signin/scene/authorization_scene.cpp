/*
 * Adds the scene's own screens to the state machine. It starts at the selector unless a state is
 * already set, and removes itself once a state is entered with login credentials.
 */
#include "accounts/signin/scene/authorization_scene.h"

#include "core/screens/records/accounts_screens.h"

void AuthorizationScene::OnStarted() {
  if (State() == NO_STATE) SetState(Selector);
}

void AuthorizationScene::SetState(int state, const Args& args) {
  StateMachineBase::SetState(state, args);
  // The owner is compared first, because the arguments may only be read as LoginArgs if they were
  // made as such.
  const bool signedInByItself = args.Owner() == LoginArgs::ID && args.Opened<LoginArgs>().credentials;
  if (signedInByItself) Stop();
}

QString AuthorizationScene::TemplateOf(int state) const {
  switch (state) {
    // A state of the shared flow that gets the scene's own template; states not listed here keep
    // the base's.
    case static_cast<int>(AuthorizationState::CompleteProfileName): return "UI/Authentication/CompleteProfile";
    case Selector: return "UI/Authentication/LoginSignUpSelector";
    case OneTimeAccess: return "UI/Authentication/OneTimeAccess";
    case FirstLoginIntro: return "UI/Authentication/FirstLoginIntro";
    case NeedUpdateBuild: return "UI/Authentication/NeedUpdateBuild";
    default: return StateMachineBase::TemplateOf(state);
  }
}

QML_TYPE(AuthorizationScene)

#include "moc_authorization_scene.cpp"
