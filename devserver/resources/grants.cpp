/*
 * Issues sign-in tokens for a posted form. Grant checks the client and the length of the fields,
 * then either refreshes existing credentials or asks Grantee for the user, and IssueTokens makes
 * new ones for that user. Grantee picks the way by "grant_type": a guest known by the device, an
 * email with a password, or an account at a provider. Guests and provider accounts are created on
 * first use.
 */
#include "base/secrets.h"
#include "base/text.h"
#include "model/tokens.h"
#include "model/users.h"
#include "resources/routes.h"

namespace {

ApiError InvalidGrant() { return BadRequest("invalid_grant"); }

// An empty value counts as missing.
QString Required(const Parameters& form, const QString& name) {
  if (form.value(name).isEmpty()) throw BadRequest("invalid_request");
  return form.value(name);
}

// The same device gets the same guest each time, found by the digest of its id. Once a device has
// been used for a full sign-in it is reserved and gets no guest any more.
QString GuestOfDevice(Call& call, const QString& deviceId) {
  if (call.db.Any("SELECT 1 FROM reserved_devices WHERE id = ?", {deviceId})) throw BadRequest("reserved");
  const Row guest = call.db.One("SELECT id FROM users WHERE guest_device = ?", {Digest(deviceId)});
  return guest ? guest.Id() : CreateUser(call, {{"guest_device", Digest(deviceId)}});
}

QString PasswordOwner(Call& call, const Parameters& form) {
  const Row user = FindAccountByEmail(call, form.value("username"));
  // An unknown address and a wrong password give the same error, so the answer does not tell which
  // it was.
  if (!user || !PasswordMatches(user.Text("password_hash"), form.value("password"))) throw InvalidGrant();
  return user.Id();
}

QString ProviderAccount(Call& call, const QString& provider, const Parameters& form) {
  // The provider is part of the digested text, so equal tokens from two providers lead to two
  // accounts.
  const QString key = Digest(provider + ':' + Required(form, "token"));
  const Row user = call.db.One("SELECT id FROM users WHERE provider_key = ?", {key});
  return user ? user.Id() : CreateUser(call, {{"provider_key", key}, {"name", form.value("fullName").trimmed()}});
}

QString Grantee(Call& call, const Parameters& form) {
  const QString type = form.value("grant_type");
  if (type == "deviceid") return GuestOfDevice(call, Required(form, "deviceId"));
  if (type != "password" && type != "google" && type != "apple") throw BadRequest("unsupported_grant_type");
  // Reserved before the credentials are checked; if that check throws, the reservation is not
  // kept. The type has been tested above, so an unknown one reserves nothing.
  call.db.Run("INSERT OR IGNORE INTO reserved_devices VALUES (?)", {Required(form, "deviceId")});
  return type == "password" ? PasswordOwner(call, form) : ProviderAccount(call, type, form);
}

/// The form's texts within their limits: a new account takes its name from "fullName".
void CheckForm(const Parameters& form) {
  for (const char* field :
       {"grant_type", "deviceId", "username", "password", "token", "scope", "refresh_token", "deepLink"}) {
    // Called only for the exception it throws on a text that is too long; the result is not
    // needed.
    Checked(form.value(field), field, Limit::OTHER);
  }
  Checked(form.value("fullName"), "fullName", Limit::USER_NAME);
}

/// A refused refresh answers rather than throws, so that a reused token's end of its sign-in is kept.
Response Grant(Call& call) {
  if (call.body.size() > Limit::BODY_BYTES) throw TooLarge("The body is too large");
  // In a form "+" means a blank, and this must be replaced before decoding: "a+b%2Bc" becomes "a
  // b%2Bc", where the real plus is still encoded. Done afterwards, it would turn into a blank too.
  const Parameters form = ParseQuery(call.body.replace('+', ' '));
  // Both client values are checked before the database is touched.
  if (form.value("clientId") != call.settings.clientId ||
      !SameSecret(form.value("clientSecret"), call.settings.clientSecret)) {
    throw BadRequest("invalid_client");
  }
  CheckForm(form);
  if (form.value("grant_type") == "refresh_token") {
    const auto credentials = RefreshTokens(call, form.value("refresh_token"));
    return credentials ? Response::Json(*credentials) : Response::Error(400, "invalid_grant");
  }
  const QString userId = Grantee(call, form);
  if (userId.isEmpty()) throw InvalidGrant();
  return Response::Json(IssueTokens(call, userId));
}

}  // namespace

void AddTokenRoutes(Router& router) { router.Add("POST /connect/token", Who::Open, Grant); }
