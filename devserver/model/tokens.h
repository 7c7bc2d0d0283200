#pragma once

#include "api/call.h"

/// A new `CredentialsData` for the user.
QJsonObject IssueTokens(Call& call, const QString& userId);
/// The id of the user whose access token the header carries; 401 otherwise.
QString Authenticate(Call& call, const QString& authorization);
/// The id of the token's user, or nothing for a dead token.
QString RefreshTokenOwner(Call& call, const QString& token);

/// A one-time code's reason for being; a code serves only the purpose and the recipient that it was sent for.
struct CodeTicket {
  QString purpose;
  QString recipient;
};

/// Puts a new code into the outbox as a "mail" or an "sms", and ends the one sent before.
void SendCode(Call& call, const char* kind, const CodeTicket& ticket);
/// Uses the code up; 400 unless it is the right one.
void RedeemCode(Call& call, const CodeTicket& ticket, const QString& code);
