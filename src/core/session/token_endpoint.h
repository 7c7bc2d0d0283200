#pragma once

#include "core/data/account_data.h"
#include "core/rest/request_failure.h"

/// The grants of the token endpoint, and what the session keeps on the device.
namespace TokenEndpoint {

RequestPromise<> DeviceGrant();
RequestPromise<> RefreshGrant(const CredentialsData& credentials);
RequestPromise<> PasswordGrant(const QString& email, const QString& password);
RequestPromise<> GoogleGrant(const QString& token, const QString& deepLink);
RequestPromise<> AppleGrant(const QString& token, const QString& fullName, const QString& deepLink);

/// Replaces the identifier under which this installation asks for tokens.
QString GenerateNewGUID();

/// Absent when nothing usable is stored.
Ref<CredentialsData> ReadStored();
void Store(const CredentialsData& credentials);
/// Deletes the tokens and what else belongs to the account.
void ForgetAccount();

}  // namespace TokenEndpoint
