#include "core/rest/request.h"

#include "core/rest/api_asset.h"
#include "core/rest/server_helper.h"

constexpr char SERVER_VERSION_API[] = "1";

void RequestHandle::Abort() const {
  if (asset) asset->Abort(hash);
}

bool RequestHandle::IsRunning() const { return asset && asset->api->IsRunning(hash); }

RequestBuilder::RequestBuilder(const PathItemAsset* asset, AOOperationType verb) {
  if (!asset) Fail("A request was made without its request asset");
  operation = asset->GetOperation(verb);
  if (OAParameter* version = operation.FindParameter("version")) version->value = SERVER_VERSION_API;
}

RequestBuilder& RequestBuilder::With(const RequestParameters& parameters) {
  for (const auto& [name, value] : parameters.asKeyValueRange()) operation.SetParameterValue(name, value);
  return *this;
}

RequestBuilder& RequestBuilder::Header(const QString& name, const QString& value) {
  ServerHelper::AddHeader(operation, name, value);
  return *this;
}

RequestBuilder& RequestBuilder::Public() {
  authorised = false;
  return *this;
}

RequestBuilder& RequestBuilder::Body(const QString& json) {
  operation.SetRequestBody(json);
  return *this;
}

RequestBuilder& RequestBuilder::Raw(const QByteArray& bytes, const QString& contentType) {
  operation.SetRequestBodyRaw(bytes, contentType);
  return *this;
}

RequestBuilder& RequestBuilder::Track(RequestHandle& handle) {
  handle.asset = operation.pathAsset;
  handle.hash = operation.OperationCurrentHash();
  return *this;
}

RequestPromise<> RequestBuilder::Send() {
  if (authorised) ServerHelper::AddAuthHeader(operation);
  return operation.pathAsset->ExecuteOperation(operation);
}
