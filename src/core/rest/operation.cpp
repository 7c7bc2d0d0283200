#include "core/rest/operation.h"

#include "engine/base/log.h"
#include "engine/text/format.h"

void OAOperation::SetParameterValue(const QString& parameterName, const QString& value) {
  OAParameter* parameter = FindParameter(parameterName);
  if (!parameter) Fail(Format("No parameter with name <{0}> found in operation {1}", parameterName, OperationId));
  parameter->value = value;
}

OAParameter* OAOperation::FindParameter(const QString& name) {
  const int index = Parameters.FindIndex([&](const OAParameter& parameter) { return parameter.Name == name; });
  return index < 0 ? nullptr : &Parameters[index];
}

void OAOperation::SetRequestBodyRaw(const QByteArray& bytes, const QString& contentType) {
  rawBody = bytes;
  rawContentType = contentType;
}

const QString& OAOperation::OperationCurrentHash() const {
  if (hash.isEmpty()) hash = NewGuid();
  return hash;
}
