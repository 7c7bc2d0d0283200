#pragma once

#include "core/rest/request.h"
#include "core/session/user_auth.h"
#include "engine/scene/component.h"

/// Tells when the user begins and ends using the app.
class ISessionsManager {
 public:
  virtual ~ISessionsManager() = default;

  Event<> OnSessionStart;
  Event<> OnSessionEnd;
  /// The server has accepted the start of the session that is still going on; the pins are refreshed on this.
  Event<> OnSessionAccepted;
};

/// Reports to the server the spans in which the app is in front with valid credentials.
class SessionsManager : public Component, public ISessionsManager {
  Q_OBJECT
  FIELD(PathItemAsset*, startRequest)
  FIELD(PathItemAsset*, endRequest)

  void OnCreated() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { EndSession(); }

 private:
  bool HasCredentials() const { return userAuthSystem->State() == AuthState::CredentialsSucceeded; }
  void StartSession();
  void EndSession();
  Task SendStart();

  Inject<IUserAuthSystem> userAuthSystem;
  Routine startCalls;
  bool ongoingSession = false;
};
