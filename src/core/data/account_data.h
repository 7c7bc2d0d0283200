#pragma once

#include <QImage>
#include <QString>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/json/record.h"

/// The tokens of a session, as the token endpoint sends them.
struct CredentialsData {
  /// The JSON form. It holds the tokens: never log it.
  QString ToString() const;

  QString access_token;
  /// The lifetime in seconds.
  QString expires_in;
  QString token_type;
  QString refresh_token;
  QString scope;
  /// When the tokens arrived, by `DateTimeHelper::GetNowSeconds`.
  int expired_token_start_time = 0;

  RECORD(CredentialsData, access_token, expires_in, token_type, refresh_token, scope, expired_token_start_time)
};

/// What the sign-up screens collect.
struct UserSignUpData {
  QString email;
  QString password;
  QString verificationCode;
  QString accessCode;
  QString name;
  QString username;
  QString gender;
  QString bio = "";
  QString birthdate;
  QString deepLink;
  /// Not part of the body.
  QImage avatarIconTexture;

  RECORD(UserSignUpData, email, password, verificationCode, accessCode, name, username, gender, bio, birthdate,
         deepLink)
};

/// The body of a password change.
struct ChangePasswordData {
  QString newPassword;
  QString oldPassword;

  RECORD(ChangePasswordData, newPassword, oldPassword)
};

/// The body of a password reset.
struct ResetPasswordData {
  QString email;
  QString newPassword;
  QString verificationCode;

  RECORD(ResetPasswordData, email, newPassword, verificationCode)
};

/// The body that confirms a new e-mail address.
struct EmailVerificationData {
  QString newEmail;
  QString verificationCode;

  RECORD(EmailVerificationData, newEmail, verificationCode)
};

/// The body of a feedback message.
struct FeedbackData {
  QString text;

  RECORD(FeedbackData, text)
};

/// One entry of the address book.
struct ContactData {
  QString Name;
  List<QString> PhoneNumbers;
  List<QString> Emails;

  RECORD(ContactData, Name, PhoneNumbers, Emails)
  WRITTEN_WITH_NULLS
};
