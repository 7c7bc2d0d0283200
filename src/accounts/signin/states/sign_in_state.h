#pragma once

#include "accounts/signin/account_operation.h"
#include "accounts/signin/account_texts.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/accounts_screens.h"
#include "core/screens/ui_system.h"
#include "core/state_machine/state_machine.h"
#include "engine/text/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

/// What the screens of signing in and up have in common.
class SignInState : public StateMachineStateBase {
 public:
  void OnStartState(IStateMachine* machine, const Args& args) final;

 protected:
  /// Screens are kept and entered again: this puts one back to its start.
  virtual void Enter(const Args& args) {}

  /// Asks the session under the loading icon.
  template <class Operation, class... Arguments>
  Async<AccountAnswer> Ask(Operation operation, Arguments... arguments) {
    const auto busy = uiSystem->Busy();
    co_return co_await AskSession(operation, arguments...);
  }
  /// Remembers who signed in on this device; of a password only the hash is kept.
  static void StoreCredentials(const QString& name, const std::optional<QString>& password = {});
  /// Leads a new member on to the profile step, unless that shows already.
  void CompleteProfile(AuthSocialNetwork signUpType);

  Inject<IUISystem> uiSystem;
  Inject<IUserAuthSystem> userAuthSystem;
  Inject<IUserProfile> userProfile;
};
