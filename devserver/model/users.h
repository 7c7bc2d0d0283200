#pragma once

#include "api/call.h"

/// Makes a user with a free handle and the given columns, and returns its id.
QString CreateUser(Call& call, Database::Columns columns);
/// A guest or an account that is known to exist.
Row LoadUser(Call& call, const QString& id);
/// 404 unless the id is that of an account.
Row RequireAccount(Call& call, const QString& id);
Row FindAccountByEmail(Call& call, const QString& email);

/// The address as it is compared and stored; 400 unless it looks like one.
QString NormalEmail(const QString& text);
/// The same, and 400 when an account has it.
QString UnusedEmail(Call& call, const QString& text);
QString NewPasswordHash(Call& call, const QString& password);
QString DigitsOf(const QString& phoneNumber);
/// Changes one property of a profile by its name in the API.
void SetProfileValue(Call& call, const QString& userId, const QString& property, const QString& value);

/// Whether either has blocked the other.
bool Estranged(Call& call, const QString& a, const QString& b);
QString DisplayName(const Row& user);
/// The display name to begin a sentence with. A name that starts in a right-to-left script is isolated, or the sentence
/// would take its direction from the name and read backwards.
QString NameInSentence(const Row& user);

/// `UserProfileData`, as the caller sees it.
QJsonObject ProfileJson(Call& call, const Row& user);
/// The profiles of the accounts that pass the filter, by name.
QJsonArray ProfilesJson(Call& call, const Filter& filter);
/// The fields with which likes, attendees and members name a user.
QJsonObject NameplateJson(Call& call, const QString& userId);
QString FriendshipName(Call& call, const QString& userId);
