#include "core/notifications/notification_content.h"
#include "core/session/token_endpoint.h"
#include "core/session/user_auth_system.h"

namespace {

void AnswerWhenDone(const RequestPromise<>& request, ResponseAction handler) {
  request.Always([handler](const RequestResult<>& reply) {
    if (!reply) Log::Error("Error detail: " + reply.Error().ServerText);
    handler(reply.ValueOr(""), static_cast<bool>(reply), reply ? "" : reply.Error().ServerText);
  });
}

/// Rejected with the provider's error text.
Promise<> LogIn(ISocialNetwork& provider, QObject* owner) {
  const Promise<> attempt;
  if (provider.IsLoggedIn()) {
    attempt.Resolve();
    return attempt;
  }
  provider.OnLoggedIn.Once(
      owner, [attempt](bool success, const QString& error) { success ? attempt.Resolve() : attempt.Reject(error); });
  provider.Login();
  return attempt;
}

QString ReceivedDeepLink() { return Inject<IDeepLinksSystem>()->ReceivedDeepLinkData(); }

}  // namespace

void UserAuthSystem::RequestVerificationCode(const QString& email, ResponseAction handler) {
  Post(sendVerificationCodeToEmailRequest)
      .With("email", PercentEncode(email))
      .Send()
      .Always([handler](const auto& reply) {
        if (!reply) Log::Error("Error detail: " + reply.Error().ServerText);
        handler("", static_cast<bool>(reply), reply ? "" : reply.Error().Message);
      });
}

void UserAuthSystem::SignIn(const QString& email, const QString& password, ResponseAction handler) {
  if (!IsAnonymous() && state != AuthState::CredentialsFailed) return handler("", true, "");
  Run(SignInWithPassword(email, password, std::move(handler)));
}

Task UserAuthSystem::SignInWithPassword(QString email, QString password, ResponseAction handler) {
  OnCredentialsResponse(co_await TokenEndpoint::PasswordGrant(email, password), handler);
}

void UserAuthSystem::SignUp(UserSignUpData data, ResponseAction handler) {
  Run(CreateAccount(std::move(data), std::move(handler)));
}

Task UserAuthSystem::CreateAccount(UserSignUpData data, ResponseAction handler) {
  data.deepLink = ReceivedDeepLink();
  const auto reply = co_await Post(signUpRequest).Public().Body(data).Send();
  if (!reply) {
    Log::Error("Error details: " + reply.Error().ServerText);
    co_return handler("", false, reply.Error().Message);
  }
  Log::Info("SignUpRequest response: " + *reply);
  co_await SignInWithPassword(data.email, data.password, handler);
}

// The server checks both when the account is made.
void UserAuthSystem::ValidateUserProfile(const UserSignUpData&, ResponseAction handler) { handler("", true, ""); }
void UserAuthSystem::ValidateOneTimeAccessCode(const QString&, ResponseAction handler) { handler("", true, ""); }

void UserAuthSystem::ResetPassword(const QString& email, const QString& password, const QString& code,
                                   ResponseAction handler) {
  AnswerWhenDone(Post(sendResetPasswordWithCode).Public().Body(ResetPasswordData{email, password, code}).Send(),
                 handler);
}

void UserAuthSystem::ChangePasswordRequest(const QString& oldPassword, const QString& newPassword,
                                           ResponseAction handler) {
  AnswerWhenDone(Post(sendChangePasswordRequest).Body(ChangePasswordData{newPassword, oldPassword}).Send(), handler);
}

void UserAuthSystem::CheckEmailForPasswordReset(const QString& email, ResponseAction handler) {
  AnswerWhenDone(Post(requestVerificationCodeToResetPassword).Public().With("email", PercentEncode(email)).Send(),
                 handler);
}

void UserAuthSystem::SignUpThroughSocialNetwork(AuthSocialNetwork socialNetwork, ResponseAction handler) {
  if (socialNetwork == AuthSocialNetwork::Email) return uiSystem->ShowMessage("This social network dont worked now.");
  Restart(socialSignIn, SignInThrough(socialNetwork, std::move(handler)));
}

Task UserAuthSystem::SignInThrough(AuthSocialNetwork network, ResponseAction handler) {
  const bool google = network == AuthSocialNetwork::Google;
  const Inject<ISocialNetwork> provider(google ? ISocialNetwork::GOOGLE : ISocialNetwork::APPLE);
  if (const auto attempt = co_await LogIn(*provider, this); !attempt) co_return handler("", false, attempt.Error());

  const auto access = provider->AccessData();
  const auto grant = google ? TokenEndpoint::GoogleGrant(access->GrantToken(), ReceivedDeepLink())
                            : TokenEndpoint::AppleGrant(access->GrantToken(), access->FullName(), ReceivedDeepLink());
  const auto reply = co_await grant;
  if (reply) co_return OnCredentialsResponse(reply, handler);
  Log::Error("Error details: " + reply.Error().ServerText);
  handler("", false, reply.Error().ServerText);
}
