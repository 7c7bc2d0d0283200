#pragma once

#include "core/data/account_data.h"
#include "engine/base/event.h"

enum class AuthState { Unknown = -1, GettingCredentials, CredentialsSucceeded, CredentialsFailed };
enum class AuthSocialNetwork { Email, Google, Apple };

/// The one answer of an account operation. It may come after the screen that asked has gone: hold that weakly.
using ResponseAction = std::function<void(const QString& jsonString, bool isSuccess, const QString& errMsg)>;

/// The session with the server: a guest's from the first start on, a member's after signing in.
class IUserAuthSystem {
 public:
  virtual ~IUserAuthSystem() = default;

  /// Stored tokens were found valid, or the token endpoint has answered; `State` tells how.
  Event<> OnCredentialsReceived;
  /// Raised while the leaving user's tokens are still there.
  Event<> OnLoggedOut;

  virtual AuthState State() const = 0;
  /// A guest, or nobody at all once the stored tokens have been looked for.
  virtual bool IsAnonymous() const = 0;
  virtual Ref<CredentialsData> Credentials() const = 0;
  virtual QString AuthorizationToken() const = 0;

  // These take addresses as they were typed.
  virtual void RequestVerificationCode(const QString& email, ResponseAction handler) = 0;
  virtual void SignIn(const QString& email, const QString& password, ResponseAction handler) = 0;
  virtual void SignUp(UserSignUpData data, ResponseAction handler) = 0;
  virtual void ValidateUserProfile(const UserSignUpData& profile, ResponseAction handler) = 0;
  virtual void ValidateOneTimeAccessCode(const QString& accessCode, ResponseAction handler) = 0;
  virtual void ResetPassword(const QString& email, const QString& password, const QString& code,
                             ResponseAction handler) = 0;
  virtual void ChangePasswordRequest(const QString& oldPassword, const QString& newPassword,
                                     ResponseAction handler) = 0;
  virtual void CheckEmailForPasswordReset(const QString& email, ResponseAction handler) = 0;
  virtual void SignUpThroughSocialNetwork(AuthSocialNetwork socialNetwork, ResponseAction handler) = 0;

  virtual void RefreshTokenIfNeeded() = 0;
  /// Asks for fresh tokens now, as when the server has refused the present ones. The token endpoint's refusal ends
  /// the session.
  virtual void RenewTokens() = 0;
  /// Forgets the member and starts over as a guest.
  virtual void Logout() = 0;
};

/// The gate before what only members may do: false for a guest, who is shown the sign-up screen instead.
bool RequireMember();
