#pragma once

#include <QObject>

#include "core/rest/operation.h"
#include "core/rest/typed_reply.h"

class ApiAsset;

/// One path of the API with its operations. Templates get it from `Api.path(...)`; request.h is the short way to call
/// it.
class PathItemAsset : public QObject {
  Q_OBJECT

 public:
  /// The asset belongs to `api`.
  PathItemAsset(ApiAsset* api, QString path, List<OAOperation> operations);

  /// A blank copy for one request. Throws when the path has no such operation.
  OAOperation GetOperation(AOOperationType operationType) const;
  OAOperation GetOperation(const QString& operationId) const;

  /// The body of the answer, as text or read as JSON.
  RequestPromise<> ExecuteOperation(const OAOperation& operation) const;
  template <class T>
  RequestPromise<ReplyOf<T>> ExecuteOperation(const OAOperation& operation) const {
    return ReadReply<T>(ExecuteOperation(operation));
  }
  void Abort(const QString& operationHash) const;

  ApiAsset* const api;
  /// Below the server's address, with parameters as names in braces.
  const QString Path;

 private:
  OAOperation CopyOperation(int index, const QString& wanted) const;

  List<OAOperation> operations;
};
