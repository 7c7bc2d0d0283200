#pragma once

#include "api/call.h"

/// A new `CredentialsData` for the user, of a new sign-in.
QJsonObject IssueTokens(Call& call, const QString& userId);
/// Uses the refresh token up and returns the next `CredentialsData` of its sign-in, or nothing for a dead token. A
/// token used a second time has been copied, so it ends its sign-in: neither holder can tell which one is the thief.
std::optional<QJsonObject> RefreshTokens(Call& call, const QString& token);
/// Sets the caller and their sign-in from the access token in the Authorization header; 401 without a live one.
void Authenticate(Call& call, const QByteArray& header);
/// Ends every sign-in of the user but the caller's own, with the devices registered in them.
void EndOtherSignIns(Call& call, const QString& userId);

/// A one-time code's reason for being; a code serves only the purpose and the recipient that it was sent for.
struct CodeTicket {
  QString purpose;
  QString recipient;
};

/// Puts a new code into the outbox as a "mail" or an "sms", and ends the one sent before.
void SendCode(Call& call, const char* kind, const CodeTicket& ticket);
/// Uses the code up; 400 unless it is the right one.
void RedeemCode(Call& call, const CodeTicket& ticket, const QString& code);
