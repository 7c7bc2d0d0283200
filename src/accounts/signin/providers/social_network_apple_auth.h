/*
 * Declares Apple sign-in as a social network, with the access data it hands over. The outcome of
 * Login comes through the inherited event, after which the flag and the access data can be read.
 * The flag lives in memory only, the Apple user ID in the preferences.
 */
#pragma once

#include "core/session/social_network.h"
#include "engine/scene/component.h"
#include "platform/preferences.h"
#include "platform/sign_in_providers.h"

/// An Apple ID credential or a password credential; its `kind` tells which.
struct AccessDataApple : AccessData {
  explicit AccessDataApple(AppleCredential credentials) : credentials(std::move(credentials)) {}

  QString GrantToken() const override { return QString::fromUtf8(credentials.identityToken); }
  QString FullName() const override { return credentials.fullName; }

  AppleCredential credentials;
};

/// Signs in with Apple, on the platforms that have it.
class SocialNetworkAppleAuth : public Component, public ISocialNetwork {
  Q_OBJECT

 public:
  // Names a stored preference: with another key, IDs saved under this one would no longer be
  // found.
  static constexpr char AppleUserIdKey[] = "AppleUserId";

  bool IsPlatformSupported() const override { return appleAuthManager->IsSupported(); }
  bool IsLoggedIn() const override { return loggedIn; }
  Ref<::AccessData> AccessData() const override { return accessData; }
  void Login() override;
  void Logout() override;
  // Answers with a failure at once, so that a caller waiting for OnShare isn't left hanging.
  void ShareText(const QString&) override { OnShare.Raise(false, "Do not implemented"); }

 private:
  Task SignIn();
  Task SetUp();
  void Accept(const Result<AppleCredential>& credential, const QString& errorPrefix);
  void Report(bool success, const QString& error = "");
  void ForgetUser();

  Inject<IAppleSignIn> appleAuthManager;
  Inject<IPreferences> preferences;
  // Unset until a credential has been accepted.
  Ref<AccessDataApple> accessData;
  bool loggedIn = false;
};
