#include "core/session/token_endpoint.h"

#include "core/profile/i_user_profile.h"
#include "core/rest/time_limit.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_credentials.h"
#include "engine/scene/container.h"
#include "engine/text/format.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace {

using Fields = std::vector<std::pair<QString, QString>>;

constexpr auto CREDENTIALS_DATA_FIELD_NAME = "CredentialsData";
constexpr auto GUID_FIELD_NAME = "GUID";
constexpr auto SCOPE = "offline_access user";

QString DeviceGuid() {
  const QString stored = Inject<IPreferences>()->GetString(GUID_FIELD_NAME);
  return stored.isEmpty() ? TokenEndpoint::GenerateNewGUID() : stored;
}

RequestPromise<> PostGrant(const QString& type, const Fields& own) {
  const Inject<Settings> settings;
  Fields fields{{"grant_type", type}};
  if (type != "refresh_token") fields.emplace_back("deviceId", DeviceGuid());
  fields.insert(fields.end(), {{"clientId", settings->clientId}, {"clientSecret", settings->clientSecret}});
  fields.insert(fields.end(), own.begin(), own.end());
  QStringList form;
  for (const auto& [name, value] : fields) form << name + '=' + PercentEncode(value);

  const RequestPromise<> reply;
  SendWithTimeLimit({.method = "POST",
                     .url = settings->serverUrl + "/connect/token",
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                     .body = form.join('&').toUtf8(),
                     .route = "/connect/token"},
                    [reply](const HttpResponse& response) {
                      response.IsSuccess() ? reply.Resolve(QString::fromUtf8(response.body))
                                           : reply.Reject(RequestFailure::From(response));
                    });
  return reply;
}

}  // namespace

RequestPromise<> TokenEndpoint::DeviceGrant() { return PostGrant("deviceid", {{"scope", SCOPE}}); }

RequestPromise<> TokenEndpoint::RefreshGrant(const CredentialsData& credentials) {
  return PostGrant("refresh_token", {{"scope", credentials.scope}, {"refresh_token", credentials.refresh_token}});
}

RequestPromise<> TokenEndpoint::PasswordGrant(const QString& email, const QString& password) {
  return PostGrant("password", {{"username", email}, {"password", password}, {"scope", SCOPE}});
}

RequestPromise<> TokenEndpoint::GoogleGrant(const QString& token, const QString& deepLink) {
  return PostGrant("google", {{"token", token}, {"scope", SCOPE}, {"deepLink", deepLink}});
}

RequestPromise<> TokenEndpoint::AppleGrant(const QString& token, const QString& fullName, const QString& deepLink) {
  return PostGrant("apple", {{"token", token}, {"scope", SCOPE}, {"fullName", fullName}, {"deepLink", deepLink}});
}

QString TokenEndpoint::GenerateNewGUID() {
  const QString guid = NewGuid();
  LocalStorage::SaveText(GUID_FIELD_NAME, guid, false, true);
  return guid;
}

Ref<CredentialsData> TokenEndpoint::ReadStored() {
  const QString text = LocalStorage::ReadText(CREDENTIALS_DATA_FIELD_NAME, true).value_or("");
  const auto stored = Json::Read<Ref<CredentialsData>>(text.toUtf8());
  if (!stored) Inject<IPreferences>()->DeleteKey(CREDENTIALS_DATA_FIELD_NAME);
  return stored.value_or(nullptr);
}

void TokenEndpoint::Store(const CredentialsData& credentials) {
  LocalStorage::SaveText(CREDENTIALS_DATA_FIELD_NAME, credentials.ToString(), true, true);
}

void TokenEndpoint::ForgetAccount() {
  const Inject<IPreferences> preferences;
  for (const char* key :
       {CREDENTIALS_DATA_FIELD_NAME, UserCredentials::ConstStringId, IUserProfile::MYSELF_PROFILE_SAVE_NAME}) {
    preferences->DeleteKey(key);
  }
  preferences->Save();
}
