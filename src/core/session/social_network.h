#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"

/// What a provider's sign-in gave. Each provider has a record of its own on this base.
struct AccessData {
  virtual ~AccessData() = default;
  /// What proves the user to the server.
  virtual QString GrantToken() const = 0;
  virtual QString FullName() const { return {}; }
};

/// A provider that users sign in with, bound under one of the two identifiers.
class ISocialNetwork {
 public:
  static constexpr char GOOGLE[] = "SocialNetworkGoogle";
  static constexpr char APPLE[] = "SocialNetworkAppleAuth";

  virtual ~ISocialNetwork() = default;

  virtual bool IsPlatformSupported() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual Ref<::AccessData> AccessData() const = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void ShareText(const QString& text) = 0;

  /// Success, and the error text.
  Event<bool, QString> OnLoggedIn;
  Event<bool, QString> OnShare;
};
