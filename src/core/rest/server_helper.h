#pragma once

#include <QString>

class OAOperation;

/// What requests need of the session. The session service binds itself under this interface.
class IAuthTokenSource {
 public:
  virtual ~IAuthTokenSource() = default;

  /// The token's type, a blank and the access token; empty without credentials.
  virtual QString GetAuthToken() const = 0;
};

/// Adds headers to the copy of an operation.
namespace ServerHelper {

/// A header that the operation does not declare is added as a required one.
void AddHeader(OAOperation& operation, const QString& key, const QString& value);
/// Without credentials the value is empty, so the request is refused.
void AddAuthHeader(OAOperation& operation);

}  // namespace ServerHelper
