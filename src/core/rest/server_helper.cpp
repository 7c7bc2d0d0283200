#include "core/rest/server_helper.h"

#include "core/rest/operation.h"
#include "engine/scene/container.h"

void ServerHelper::AddHeader(OAOperation& operation, const QString& key, const QString& value) {
  if (!operation.FindParameter(key)) operation.Parameters.push_back({key, OAParameterLocation::Header, true});
  operation.SetParameterValue(key, value);
}

void ServerHelper::AddAuthHeader(OAOperation& operation) {
  const IAuthTokenSource* session = Inject<IAuthTokenSource>();
  AddHeader(operation, "Authorization", session ? session->GetAuthToken() : QString());
}
