#include "core/rest/path_item_asset.h"

#include "core/rest/api_asset.h"
#include "engine/text/format.h"

PathItemAsset::PathItemAsset(ApiAsset* api, QString path, List<OAOperation> operations)
    : QObject(api), api(api), Path(std::move(path)), operations(std::move(operations)) {}

OAOperation PathItemAsset::GetOperation(AOOperationType operationType) const {
  const auto matches = [&](const OAOperation& operation) { return operation.OperationType == operationType; };
  return CopyOperation(operations.FindIndex(matches), EnumName(operationType));
}

OAOperation PathItemAsset::GetOperation(const QString& operationId) const {
  const auto matches = [&](const OAOperation& operation) { return operation.OperationId == operationId; };
  return CopyOperation(operations.FindIndex(matches), operationId);
}

OAOperation PathItemAsset::CopyOperation(int index, const QString& wanted) const {
  if (index < 0) Fail(Format("{0} has no operation {1}", Path, wanted));
  OAOperation copy = operations[index];
  copy.pathAsset = this;
  return copy;
}

RequestPromise<> PathItemAsset::ExecuteOperation(const OAOperation& operation) const {
  return api->ExecuteOperation(operation);
}

void PathItemAsset::Abort(const QString& operationHash) const { api->AbortRequest(operationHash); }

#include "moc_path_item_asset.cpp"
