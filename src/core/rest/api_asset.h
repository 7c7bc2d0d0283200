#pragma once

#include <QHash>
#include <QObject>

#include "core/rest/operation.h"
#include "core/rest/request_failure.h"
#include "platform/http_client.h"

/// The server's API as an OpenAPI document describes it, and the requests that are running against it.
class ApiAsset : public QObject {
 public:
  /// The app's own API, for `AppWide<ApiAsset>()`.
  ApiAsset();
  explicit ApiAsset(const QByteArray& openApiJson);

  /// Null for a path that the document does not have.
  PathItemAsset* FindPath(const QString& path) const { return pathItemAssets.value(path); }
  /// The server that the settings name, or else the document's first with its variables at their defaults.
  QString BaseUrl() const;

  /// A request that is refused is rejected at once; one that is sent never settles inside this call.
  RequestPromise<> ExecuteOperation(const OAOperation& operation);
  /// The request is rejected as aborted, a little later. Does nothing for one that is not running.
  void AbortRequest(const QString& operationHash);
  bool IsRunning(const QString& operationHash) const { return running.contains(operationHash); }

 private:
  QString documentServerUrl;
  QHash<QString, PathItemAsset*> pathItemAssets;
  QHash<QString, HttpHandle> running;
};
