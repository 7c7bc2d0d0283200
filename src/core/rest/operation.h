#pragma once

#include <QByteArray>
#include <QString>

#include "engine/base/list.h"
#include "engine/text/named_enum.h"

class PathItemAsset;

/// The verb of an operation; its name is the HTTP method.
NAMED_ENUM(AOOperationType, int, GET = 0, PUT = 1, POST = 2, DELETE = 3, OPTIONS = 4, HEAD = 5, CREATE = 6, PATCH = 7)
NAMED_ENUM(OAParameterLocation, int, Query = 0, Header = 1, Path = 2, Cookie = 3)

/// A parameter as the API description declares it, and the value that one request gives it.
struct OAParameter {
  bool HasValue() const { return !value.isEmpty(); }

  QString Name;
  OAParameterLocation In = OAParameterLocation::Query;
  bool Required = false;
  QString value;
};

/// One verb of one path. Callers fill in a copy of it for each request.
class OAOperation {
 public:
  /// Throws for a name that the operation does not have.
  void SetParameterValue(const QString& parameterName, const QString& value);
  /// Null for a name that the operation does not have.
  OAParameter* FindParameter(const QString& name);

  /// A JSON body.
  void SetRequestBody(const QString& json) { textBody = json; }
  /// Unless empty, these bytes go out in place of a JSON body.
  void SetRequestBodyRaw(const QByteArray& bytes, const QString& contentType);
  QByteArray Body() const { return rawBody.isEmpty() ? textBody.toUtf8() : rawBody; }
  QString ContentType() const { return rawBody.isEmpty() ? "application/json" : rawContentType; }

  /// The handle by which this copy's request is aborted.
  const QString& OperationCurrentHash() const;

  QString OperationId;
  AOOperationType OperationType = AOOperationType::GET;
  List<OAParameter> Parameters;
  const PathItemAsset* pathAsset = nullptr;

 private:
  QString textBody;
  QByteArray rawBody;
  QString rawContentType;
  mutable QString hash;
};
