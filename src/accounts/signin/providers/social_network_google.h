/*
 * Declares Google sign-in as a social network. One routine holds the current attempt: Login
 * restarts it and Logout stops it, so two attempts never run side by side.
 */
#pragma once

#include "core/session/social_network.h"
#include "engine/scene/component.h"

struct AccessDataGoogle : AccessData {
  QString GrantToken() const override { return AccessToken; }

  /// The Google ID token.
  QString AccessToken;
  QString Email;
  QString DisplayName;
};

/// Signs in with Google.
class SocialNetworkGoogle : public Component, public ISocialNetwork {
  Q_OBJECT

 public:
  bool IsPlatformSupported() const override { return true; }
  bool IsLoggedIn() const override { return loggedIn; }
  Ref<::AccessData> AccessData() const override { return accessData; }
  /// Abandons an attempt that has not answered yet.
  void Login() override { Restart(attempt, SignIn()); }
  void Logout() override;
  void ShareText(const QString&) override { OnShare.Raise(false, "Do not implemented"); }

 private:
  Task SignIn();

  // Replaced by a successful login and untouched by a failed one, so IsLoggedIn must be asked
  // first.
  Ref<AccessDataGoogle> accessData;
  Routine attempt;
  bool loggedIn = false;
};
