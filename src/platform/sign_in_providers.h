#pragma once

#include <QString>

#include "engine/async/promise.h"
#include "engine/base/event.h"

/// What the app asks of Google.
struct GoogleSignInOptions {
  QString webClientId;
  bool requestEmail = false;
  bool requestIdToken = false;
};

/// The user who signed in with Google.
struct GoogleAccount {
  QString idToken;
  QString email;
  QString displayName;
};

/// Why a Google sign-in gave no account.
struct GoogleSignInError {
  bool cancelled = false;
  /// The name of Google's status code; empty for a failure of another kind.
  QString status;
  QString message;
};

/// Google Sign-In.
class IGoogleSignIn {
 public:
  virtual ~IGoogleSignIn() = default;

  virtual Promise<GoogleAccount, GoogleSignInError> SignIn(const GoogleSignInOptions& options) = 0;
  virtual void SignOut() = 0;
};

/// What a sign-in with Apple gives; of a password credential only `userId` is filled.
struct AppleCredential {
  enum class Kind { AppleId, Password, Other };

  Kind kind = Kind::AppleId;
  QString userId;
  QByteArray identityToken;
  QByteArray authorizationCode;
  QString state;
  QStringList authorizedScopes;
  QString fullName;
  QString email;
  int realUserStatus = 0;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

/// Sign in with Apple. Where it is not supported, every request is rejected.
class IAppleSignIn {
 public:
  virtual ~IAppleSignIn() = default;

  virtual bool IsSupported() const = 0;
  /// Asks for the e-mail address and the full name.
  virtual Promise<AppleCredential, QString> LoginWithAppleId() = 0;
  virtual Promise<AppleCredential, QString> QuickLogin() = 0;
  virtual Promise<AppleCredentialState, QString> GetCredentialState(const QString& userId) = 0;

  Event<> onCredentialsRevoked;
};
