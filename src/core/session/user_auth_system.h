#pragma once

#include "core/rest/request.h"
#include "core/rest/server_helper.h"
#include "core/screens/ui_system.h"
#include "core/session/social_network.h"
#include "core/session/user_auth.h"
#include "engine/scene/component.h"

/// Holds the tokens, keeps them fresh and runs the account operations (user_auth_system_accounts.cpp).
class UserAuthSystem : public Component, public IUserAuthSystem, public IAuthTokenSource {
  Q_OBJECT
  FIELD(PathItemAsset*, sendVerificationCodeToEmailRequest)
  FIELD(PathItemAsset*, requestVerificationCodeToResetPassword)
  FIELD(PathItemAsset*, sendResetPasswordWithCode)
  FIELD(PathItemAsset*, sendChangePasswordRequest)
  FIELD(PathItemAsset*, signUpRequest)

 public:
  AuthState State() const override { return state; }
  bool IsAnonymous() const override;
  Ref<CredentialsData> Credentials() const override { return credentialsData; }
  QString AuthorizationToken() const override;
  QString GetAuthToken() const override { return AuthorizationToken(); }
  void RefreshTokenIfNeeded() override;
  void RenewTokens() override;
  void Logout() override;

  void RequestVerificationCode(const QString& email, ResponseAction handler) override;
  void SignIn(const QString& email, const QString& password, ResponseAction handler) override;
  void SignUp(UserSignUpData data, ResponseAction handler) override;
  void ValidateUserProfile(const UserSignUpData& profile, ResponseAction handler) override;
  void ValidateOneTimeAccessCode(const QString& accessCode, ResponseAction handler) override;
  void ResetPassword(const QString& email, const QString& password, const QString& code,
                     ResponseAction handler) override;
  void ChangePasswordRequest(const QString& oldPassword, const QString& newPassword, ResponseAction handler) override;
  void CheckEmailForPasswordReset(const QString& email, ResponseAction handler) override;
  void SignUpThroughSocialNetwork(AuthSocialNetwork socialNetwork, ResponseAction handler) override;

 private:
  static constexpr double NEVER_REFRESHED = -50;

  void OnStarted() override { StartRoutine(KeepSession()); }
  Task KeepSession();
  Task SignUpDeviceIDRequest();
  bool CheckExpiringTokens() const;
  Task RefreshToken();
  /// Tells whether the session goes on.
  bool OnRefreshFailed(const RequestFailure& failure);
  /// Takes the token endpoint's answer, and then answers `handler`, if there is one.
  void OnCredentialsResponse(const RequestResult<>& reply, const ResponseAction& handler = {});
  bool Accept(const QString& answer);

  Task SignInWithPassword(QString email, QString password, ResponseAction handler);
  Task CreateAccount(UserSignUpData data, ResponseAction handler);
  Task SignInThrough(AuthSocialNetwork network, ResponseAction handler);

  Inject<IUISystem> uiSystem;
  AuthState state = AuthState::Unknown;
  Ref<CredentialsData> credentialsData;
  Routine refresh;
  Routine socialSignIn;
  double lastTimeCheck = NEVER_REFRESHED;
};
