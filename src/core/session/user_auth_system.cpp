#include "core/session/user_auth_system.h"

#include "core/helpers/date_time_helper.h"
#include "core/session/token_endpoint.h"
#include "platform/reports.h"

namespace {

constexpr double CHECK_TOKEN_INTERVAL = 180;
constexpr double REFRESH_SPACING = 15;
constexpr double USABLE_SHARE_OF_LIFETIME = 0.8;
/// After these the periodic check takes over.
constexpr double REFRESH_RETRY_DELAYS[] = {2, 5, 10, 20, 40, 80};
constexpr int MOST_DEVICE_IDS = 5;

}  // namespace

bool UserAuthSystem::IsAnonymous() const {
  if (!credentialsData) return state != AuthState::Unknown;
  return credentialsData->scope.contains("deviceid") && !credentialsData->scope.contains("user");
}

QString UserAuthSystem::AuthorizationToken() const {
  return credentialsData ? credentialsData->token_type + " " + credentialsData->access_token : "";
}

Task UserAuthSystem::KeepSession() {
  co_await NextFrame();
  co_await NextFrame();
  state = AuthState::GettingCredentials;
  credentialsData = TokenEndpoint::ReadStored();
  if (!credentialsData) {
    state = AuthState::CredentialsFailed;
    co_await SignUpDeviceIDRequest();
  } else if (CheckExpiringTokens()) {
    Restart(refresh, RefreshToken());
  } else {
    state = AuthState::CredentialsSucceeded;
    OnCredentialsReceived.Raise();
  }
  for (;;) {
    co_await Seconds(CHECK_TOKEN_INTERVAL);
    if (!credentialsData) co_await SignUpDeviceIDRequest();
    RefreshTokenIfNeeded();
  }
}

Task UserAuthSystem::SignUpDeviceIDRequest() {
  for (int attempt = 1;; ++attempt) {
    auto busy = uiSystem->Busy();
    const auto reply = co_await TokenEndpoint::DeviceGrant();
    busy.Release();
    if (!reply && reply.Error().ServerText.contains("reserved") && attempt < MOST_DEVICE_IDS) {
      Log::Info("GUID is reserved. Generating new GUID");
      TokenEndpoint::GenerateNewGUID();
      continue;
    }
    if (!reply) {
      Log::Error("Error details: " + reply.Error().ServerText);
      uiSystem->ShowWarning("Server returned error: " + reply.Error().ServerText);
    }
    co_return OnCredentialsResponse(reply);
  }
}

bool UserAuthSystem::CheckExpiringTokens() const {
  const int expiresIn = credentialsData ? credentialsData->expires_in.toInt() : 0;
  if (expiresIn == 0) return true;
  const qint64 passed = qint64{DateTimeHelper::GetNowSeconds()} - credentialsData->expired_token_start_time;
  Log::Info(Format("ExpiresIn : {0}, timeDiff : {1}", expiresIn, passed));
  return expiresIn * USABLE_SHARE_OF_LIFETIME < passed;
}

void UserAuthSystem::RefreshTokenIfNeeded() {
  if (!credentialsData || refresh.IsRunning() || Time::Elapsed() - lastTimeCheck < REFRESH_SPACING) return;
  if (CheckExpiringTokens()) Restart(refresh, RefreshToken());
}

void UserAuthSystem::RenewTokens() {
  if (credentialsData && !refresh.IsRunning()) Restart(refresh, RefreshToken());
}

Task UserAuthSystem::RefreshToken() {
  const auto refreshed = credentialsData;
  for (std::size_t failures = 0;; ++failures) {
    lastTimeCheck = Time::Elapsed();
    // Only the first attempt blocks the screen, or a server that is down would lock the app.
    auto busy = failures == 0 ? uiSystem->Busy() : ScopeGuard();
    Log::Info("REFRESH TOKEN");
    state = AuthState::GettingCredentials;
    const auto reply = co_await TokenEndpoint::RefreshGrant(*refreshed);
    busy.Release();
    if (credentialsData != refreshed) co_return;  // the user has signed in meanwhile
    if (reply) {
      Log::Info("Token was refreshed");
      co_return OnCredentialsResponse(reply);
    }
    if (!OnRefreshFailed(reply.Error()) || failures == std::size(REFRESH_RETRY_DELAYS)) co_return;
    co_await Seconds(REFRESH_RETRY_DELAYS[failures]);
    if (credentialsData != refreshed) co_return;
  }
}

bool UserAuthSystem::OnRefreshFailed(const RequestFailure& failure) {
  lastTimeCheck = NEVER_REFRESHED;
  ReportFailure(failure);
  const Inject<IAnalytics> analytics;
  analytics->LogEvent("refresh_token_error", {{"OnCredentialsResponseError", failure.Details()}});
  OnCredentialsResponse(RequestResult<>::Failure(failure));
  if (failure.StatusCode != 400 && failure.StatusCode != 401 && failure.StatusCode != 403) return true;
  analytics->LogEvent("logout_on_refresh_token", {{"LogoutReason", failure.Details()}});
  Logout();
  return false;
}

void UserAuthSystem::OnCredentialsResponse(const RequestResult<>& reply, const ResponseAction& handler) {
  const bool success = reply && Accept(*reply);
  state = success ? AuthState::CredentialsSucceeded : AuthState::CredentialsFailed;
  OnCredentialsReceived.Raise();
  if (handler) handler(success ? *reply : "", success, reply ? "" : reply.Error().ServerText);
}

bool UserAuthSystem::Accept(const QString& answer) {
  const auto received = Json::Read<Ref<CredentialsData>>(answer.toUtf8()).value_or(nullptr);
  if (!received || received->access_token.isEmpty()) {
    Log::Error("The token endpoint's answer holds no credentials");
    return false;
  }
  received->expired_token_start_time = DateTimeHelper::GetNowSeconds();
  if (IsBlank(received->scope) && credentialsData) received->scope = credentialsData->scope;
  credentialsData = received;
  TokenEndpoint::Store(*received);
  return true;
}

void UserAuthSystem::Logout() {
  OnLoggedOut.Raise();
  TokenEndpoint::ForgetAccount();
  for (const char* id : {ISocialNetwork::GOOGLE, ISocialNetwork::APPLE}) {
    if (const Inject<ISocialNetwork> provider(id); provider) provider->Logout();
  }
  credentialsData = nullptr;
  StopAllRoutines();
  StartRoutine(KeepSession());
}

QML_TYPE(UserAuthSystem)
#include "moc_user_auth_system.cpp"
