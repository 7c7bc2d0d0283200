#pragma once

#include "platform/desktop/storage/device_keys.h"
#include "platform/sign_in_providers.h"

/// Signs in as this installation's development account, whose token only the development server accepts.
class DevelopmentGoogleSignIn : public IGoogleSignIn {
 public:
  explicit DevelopmentGoogleSignIn(DeviceKeys& keys) : keys(keys) {}

  Promise<GoogleAccount, GoogleSignInError> SignIn(const GoogleSignInOptions& options) override;
  // There is one account and no session to end.
  void SignOut() override {}

 private:
  DeviceKeys& keys;
};

/// Sign in with Apple exists only on Apple's devices.
class UnsupportedAppleSignIn : public IAppleSignIn {
 public:
  bool IsSupported() const override { return false; }
  Promise<AppleCredential, QString> LoginWithAppleId() override;
  Promise<AppleCredential, QString> QuickLogin() override;
  Promise<AppleCredentialState, QString> GetCredentialState(const QString& userId) override;
};
