#pragma once

#include <QString>

inline const QString NO_ID = "00000000-0000-0000-0000-000000000000";

QString NewId();
/// Unguessable text that is safe in a URL.
QString NewToken();
QString RandomDigits(int count);
/// What is stored in place of a token or a code.
QString Digest(const QString& secret);
/// Compares in a time that tells nothing of the texts.
bool SameSecret(const QString& a, const QString& b);
QString HashPassword(const QString& password, bool cheaply);
bool PasswordMatches(const QString& hash, const QString& password);
