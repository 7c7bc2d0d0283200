#pragma once

#include "core/storage/local_storage.h"

/// The account that is signed in on this device.
struct UserCredentials : DataClassBase<UserCredentials> {
  static constexpr auto ConstStringId = "UserCredentials";
  static constexpr bool SEALED = true;

  /// The e-mail address in lower case, or "social_type" after a Google or Apple sign-in.
  QString Name;
  /// By `TextHelper::GetHashSHA256`; empty after a Google or Apple sign-in.
  QString PasswordHash;

  RECORD(UserCredentials, Name, PasswordHash)
};
