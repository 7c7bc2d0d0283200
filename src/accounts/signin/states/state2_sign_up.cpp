/*
 * Starts a sign-up in one of two ways. By e-mail it requests a verification code and passes the
 * address with a generated password to the verification screen; through a provider it goes
 * straight to the profile step.
 */
#include "accounts/signin/states/state2_sign_up.h"

#include "core/helpers/text_helper.h"
#include "platform/device.h"

namespace {
constexpr int GENERATED_PASSWORD_BYTES = 8;
}

void State2SignUp::Enter(const Args&) {
  emailInput->Clear();
  appleBtn->SetActive(false);
  UpdateSignUpButton();
}

Task State2SignUp::SignUp(QString email) {
  if (!TextHelper::IsEmailValue(email)) co_return uiSystem->ShowWarning(AccountTexts::INVALID_EMAIL);
  if (!co_await Ask(&IUserAuthSystem::RequestVerificationCode, email)) {
    // The failure itself is not examined: the device's network state alone decides which of the
    // two warnings appears.
    co_return uiSystem->ShowWarning(Inject<IDevice>()->HasNetwork() ? "User already exist or verification error"
                                                                    : "There is no internet connection or bad network");
  }
  // The member never types this password; it travels in the arguments and is set on the account
  // when the code is verified.
  const UserSignUpData account{.email = email, .password = TextHelper::CreateSalt(GENERATED_PASSWORD_BYTES)};
  stateMachine->SetState(AuthorizationState::EmailVerification, EmailVerificationArgs{account});
}

Task State2SignUp::SignUpThrough(AuthSocialNetwork signUpType) {
  const auto answer = co_await Ask(&IUserAuthSystem::SignUpThroughSocialNetwork, signUpType);
  if (!answer) co_return uiSystem->ShowWarning(answer.Error());
  StoreCredentials("");
  CompleteProfile(signUpType);
}

QML_TYPE(State2SignUp)

#include "moc_state2_sign_up.cpp"
