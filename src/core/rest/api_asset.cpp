#include "core/rest/api_asset.h"

#include <QFile>

#include "core/rest/http_request_builder.h"
#include "core/rest/path_item_asset.h"
#include "core/rest/time_limit.h"
#include "engine/scene/container.h"
#include "platform/settings.h"

namespace {

QByteArray PackagedDocument() {
  QFile file(":/content/api/openapi.json");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ReadServerUrl(const JsonValue& server) {
  QString url = server["url"].ToString();
  for (const auto& [name, variable] : server["variables"].Members()) {
    url.replace("{" + name + "}", variable["default"].ToString());
  }
  return url;
}

OAParameter ReadParameter(const JsonValue& parameter) {
  const QString in = parameter["in"].ToString();
  const auto location = ParseEnum<OAParameterLocation>(in.left(1).toUpper() + in.mid(1));
  if (!location) Fail("The API description has a parameter in an unknown location: " + in);
  return {parameter["name"].ToString(), *location, parameter["required"].ToBool()};
}

List<OAOperation> ReadOperations(const JsonValue& pathItem) {
  List<OAOperation> operations;
  for (const auto& [key, description] : pathItem.Members()) {
    const auto verb = ParseEnum<AOOperationType>(key.toUpper());
    if (!verb) continue;
    OAOperation& operation = operations.emplace_back();
    operation.OperationId = description["operationId"].ToString();
    operation.OperationType = *verb;
    for (const auto& parameter : description["parameters"].Items()) {
      operation.Parameters.push_back(ReadParameter(parameter));
    }
  }
  return operations;
}

}  // namespace

ApiAsset::ApiAsset() : ApiAsset(PackagedDocument()) {}

ApiAsset::ApiAsset(const QByteArray& openApiJson) {
  QString error;
  const auto document = Json::Read<JsonValue>(openApiJson, &error);
  if (!document) Fail("Cannot read the API description: " + error);
  if (const auto& servers = (*document)["servers"].Items(); !servers.empty())
    documentServerUrl = ReadServerUrl(servers[0]);
  for (const auto& [path, item] : (*document)["paths"].Members()) {
    pathItemAssets.insert(path, new PathItemAsset(this, path, ReadOperations(item)));
  }
}

QString ApiAsset::BaseUrl() const {
  const Settings* settings = Inject<Settings>();
  return settings ? settings->serverUrl : documentServerUrl;
}

RequestPromise<> ApiAsset::ExecuteOperation(const OAOperation& operation) {
  RequestPromise<> promise;
  const auto request = BuildHttpRequest(BaseUrl(), operation);
  if (!request) {
    promise.Reject(request.Error());
    return promise;
  }

  const QString hash = operation.OperationCurrentHash();
  const auto settle = [self = QPointer(this), hash, promise](const HttpResponse& answer) {
    if (!self) return;
    // An answer that was already on its way when the request was aborted does not count.
    const HttpResponse response = self->running.remove(hash) ? answer : HttpResponse::Aborted();
    response.IsSuccess() ? promise.Resolve(QString::fromUtf8(response.body))
                         : promise.Reject(RequestFailure::From(response));
  };
  running.insert(hash, SendWithTimeLimit(*request, settle));
  return promise;
}

void ApiAsset::AbortRequest(const QString& operationHash) { running.take(operationHash).Abort(); }
