#include "model/tokens.h"

#include "base/secrets.h"

namespace {

constexpr qint64 ACCESS_SECONDS = 3600;
constexpr qint64 REFRESH_SECONDS = 90 * 24 * 3600;
constexpr qint64 CODE_SECONDS = 30 * 60;
constexpr int CODE_LENGTH = 6;

QString Issue(Call& call, const QString& userId, const char* kind, qint64 seconds) {
  const QString token = NewToken();
  call.db.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", {Digest(token), kind, userId, call.now + seconds * 1000});
  return token;
}

QString Owner(Call& call, const char* kind, const QString& token) {
  const auto sql = "SELECT user_id FROM tokens WHERE digest = ? AND kind = ? AND expires_at > ?";
  return call.db.Texts(sql, {Digest(token), kind, call.now}).value(0);
}

}  // namespace

QJsonObject IssueTokens(Call& call, const QString& userId) {
  call.db.Run("DELETE FROM tokens WHERE expires_at <= ?", {call.now});
  const bool isUser = call.db.Any("SELECT 1 FROM accounts WHERE id = ?", {userId});
  return {{"access_token", Issue(call, userId, "access", ACCESS_SECONDS)},
          {"refresh_token", Issue(call, userId, "refresh", REFRESH_SECONDS)},
          {"expires_in", QString::number(ACCESS_SECONDS)},
          {"token_type", "Bearer"},
          {"scope", isUser ? "offline_access user" : "offline_access deviceid"}};
}

QString Authenticate(Call& call, const QString& authorization) {
  const QString scheme = "Bearer ";
  const QString userId = Owner(call, "access", authorization.mid(scheme.size()));
  if (!authorization.startsWith(scheme, Qt::CaseInsensitive) || userId.isEmpty()) throw Unauthorized();
  return userId;
}

QString RefreshTokenOwner(Call& call, const QString& token) { return Owner(call, "refresh", token); }

void SendCode(Call& call, const char* kind, const CodeTicket& ticket) {
  const QString code = RandomDigits(CODE_LENGTH);
  const QString text = "Your Tirvo code is " + code;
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
  if (!call.db.Run("DELETE FROM codes WHERE purpose = ? AND recipient = ? AND digest = ? AND expires_at > ?",
                   {ticket.purpose, ticket.recipient, Digest(code), call.now})) {
    throw BadRequest("Invalid code");
  }
}
