/*
 * Issues, checks and ends access and refresh tokens, and sends and redeems one-time codes. The
 * tokens of a sign-in share a family: Credentials issues a pair into it, RefreshTokens replaces
 * that pair within it, and EndSignIn deletes it whole. Authenticate fills call.me and call.signIn,
 * so it must run before EndOtherSignIns, which spares the family in call.signIn.
 */
#include "model/tokens.h"

#include "base/secrets.h"

namespace {

constexpr qint64 ACCESS_SECONDS = 3600;
// These spans are in seconds, while call.now and the stored expiry are in milliseconds. Ninety
// days in milliseconds, 7,776,000,000, do not fit into 32 bits, hence the type.
constexpr qint64 REFRESH_SECONDS = 90 * 24 * 3600;
constexpr qint64 CODE_SECONDS = 30 * 60;
constexpr int CODE_LENGTH = 6;

/// A user's sign-in: the family that its tokens share.
struct SignIn {
  QString userId;
  QString family;
};

QString Issue(Call& call, const SignIn& signIn, const char* kind, qint64 seconds) {
  // The table gets only the digest, so the token itself can be handed out here and at no later
  // time.
  const QString token = NewToken();
  call.db.Insert("tokens", {{"digest", Digest(token)},
                            {"kind", kind},
                            {"user_id", signIn.userId},
                            {"family", signIn.family},
                            {"expires_at", call.now + seconds * 1000}});
  return token;
}

/// The row of a token that has not expired, used or not.
Row Find(Call& call, const char* kind, const QString& token) {
  // The kind is part of the condition, so a refresh token does not pass as an access token or the
  // other way round.
  const auto sql = "SELECT * FROM tokens WHERE digest = ? AND kind = ? AND expires_at > ?";
  return call.db.One(sql, {Digest(token), kind, call.now});
}

QJsonObject Credentials(Call& call, const SignIn& signIn) {
  // Clears the expired tokens of all users, not just this one's. Find ignores such rows already,
  // so no live sign-in changes.
  call.db.Run("DELETE FROM tokens WHERE expires_at <= ?", {call.now});
  // A guest is in users but not in accounts, and gets the device scope.
  const bool isUser = call.db.Any("SELECT 1 FROM accounts WHERE id = ?", {signIn.userId});
  return {{"access_token", Issue(call, signIn, "access", ACCESS_SECONDS)},
          {"refresh_token", Issue(call, signIn, "refresh", REFRESH_SECONDS)},
          {"expires_in", QString::number(ACCESS_SECONDS)},
          {"token_type", "Bearer"},
          {"scope", isUser ? "offline_access user" : "offline_access deviceid"}};
}

void EndSignIn(Call& call, const QString& family) {
  call.db.Run("DELETE FROM tokens WHERE family = ?", {family});
  call.db.Run("DELETE FROM devices WHERE family = ?", {family});
}

}  // namespace

// A fresh family for each sign-in lets one be ended without touching the user's others.
QJsonObject IssueTokens(Call& call, const QString& userId) { return Credentials(call, {userId, NewId()}); }

std::optional<QJsonObject> RefreshTokens(Call& call, const QString& token) {
  const Row grant = Find(call, "refresh", token);
  if (!grant) return std::nullopt;
  // If token A was exchanged for pair B and A comes again, the whole family goes, B included,
  // along with its devices.
  if (grant.Flag("is_used")) {
    EndSignIn(call, grant.Text("family"));
    return std::nullopt;
  }
  // The row is marked and not deleted, since a second use could not be told from an unknown token
  // otherwise.
  call.db.Run("UPDATE tokens SET is_used = 1 WHERE digest = ?", {grant.Text("digest")});
  return Credentials(call, {grant.Text("user_id"), grant.Text("family")});
}

void Authenticate(Call& call, const QByteArray& header) {
  const QString scheme = "Bearer ";
  const std::optional<QString> authorization = DecodeUtf8(header);
  // The scheme matches in any case, and its trailing space is part of the prefix. Everything after
  // it is taken as the token, untrimmed.
  if (!authorization || !authorization->startsWith(scheme, Qt::CaseInsensitive)) throw Unauthorized();
  const Row grant = Find(call, "access", authorization->mid(scheme.size()));
  if (!grant) throw Unauthorized();
  call.me = grant.Text("user_id");
  call.signIn = grant.Text("family");
}

void EndOtherSignIns(Call& call, const QString& userId) {
  const auto sql = "SELECT DISTINCT family FROM tokens WHERE user_id = ? AND family != ?";
  for (const QString& family : call.db.Texts(sql, {userId, call.signIn})) EndSignIn(call, family);
}

void SendCode(Call& call, const char* kind, const CodeTicket& ticket) {
  const QString code = RandomDigits(CODE_LENGTH);
  const QString text = "Your Tirvo code is " + code;
  // The values are given by position, so they must keep the order of the table's columns.
  call.db.Run("INSERT OR REPLACE INTO codes VALUES (?, ?, ?, ?)",
              {ticket.purpose, ticket.recipient, Digest(code), call.now + CODE_SECONDS * 1000});
  call.db.Insert("outbox", {{"kind", kind},
                            {"recipient", ticket.recipient},
                            {"title", "Your Tirvo code"},
                            {"body", text},
                            {"code", code},
                            {"created_at", call.now}});
  call.deliveries.append({Delivery::Kind::Console, ticket.recipient, text});
}

void RedeemCode(Call& call, const CodeTicket& ticket, const QString& code) {
  // One statement both checks the code and uses it up. A wrong, expired or already redeemed code
  // deletes no row, and that is what throws.
  if (!call.db.Run("DELETE FROM codes WHERE purpose = ? AND recipient = ? AND digest = ? AND expires_at > ?",
                   {ticket.purpose, ticket.recipient, Digest(code), call.now})) {
    throw BadRequest("Invalid code");
  }
}
