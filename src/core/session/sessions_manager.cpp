#include "core/session/sessions_manager.h"

void SessionsManager::OnCreated() {
  userAuthSystem->OnCredentialsReceived.Subscribe(this, &SessionsManager::StartSession);
  userAuthSystem->OnLoggedOut.Subscribe(this, [this] {
    EndSession();
    ongoingSession = false;  // also after a refused refresh, when no end can be sent
  });
}

void SessionsManager::OnAppPause(bool paused) {
  if (!HasCredentials()) return;
  if (paused) return EndSession();
  userAuthSystem->RefreshTokenIfNeeded();
  StartSession();
}

void SessionsManager::StartSession() {
  if (ongoingSession || !HasCredentials()) return;
  ongoingSession = true;
  Restart(startCalls, SendStart());
  OnSessionStart.Raise();
}

void SessionsManager::EndSession() {
  if (!HasCredentials()) return;
  ongoingSession = false;
  Post(endRequest).Send();
  OnSessionEnd.Raise();
}

Task SessionsManager::SendStart() {
  co_await NextFrame();
  const auto reply = co_await Post(startRequest).Send();
  if (reply && ongoingSession) OnSessionAccepted.Raise();
}

QML_TYPE(SessionsManager)
#include "moc_sessions_manager.cpp"
