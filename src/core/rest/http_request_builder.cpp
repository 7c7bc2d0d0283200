#include "core/rest/http_request_builder.h"

#include <QRegularExpression>
#include <QStringList>

#include "core/rest/path_item_asset.h"
#include "engine/text/format.h"

namespace {

/// Keeps well-formed escapes, so that text which its screen has encoded is not encoded twice.
QString EncodeValue(const QString& value) {
  static const QRegularExpression encodedTwice("%25(?=[0-9A-Fa-f]{2})");
  return QString::fromLatin1(QUrl::toPercentEncoding(value, ",:=@!$'()*")).replace(encodedTwice, "%");
}

bool IsSafe(const OAParameter& parameter) {
  static const QRegularExpression dotSegment(R"((^|[/\\])\.\.?($|[/\\]))");
  static const QRegularExpression controlCharacter(R"([\x00-\x1f\x7f])");
  switch (parameter.In) {
    case OAParameterLocation::Path: return !PercentDecode(parameter.value).contains(dotSegment);
    case OAParameterLocation::Header: return !parameter.value.contains(controlCharacter);
    default: return true;
  }
}

/// Why the operation must not be sent, or nothing.
QString Objection(const OAOperation& operation) {
  for (const auto& parameter : operation.Parameters) {
    if (parameter.Required && !parameter.HasValue())
      return Format("Required parameter {0} value missed", parameter.Name);
    if (!IsSafe(parameter)) return Format("Parameter {0} has an unsafe value", parameter.Name);
  }
  return {};
}

}  // namespace

RequestResult<HttpRequest> BuildHttpRequest(const QString& baseUrl, const OAOperation& operation) {
  if (const QString objection = Objection(operation); !objection.isEmpty()) {
    return RequestResult<HttpRequest>::Failure({RequestFailure::Kind::Refused, objection});
  }

  HttpRequest request{.method = EnumName(operation.OperationType).toLatin1(),
                      .body = operation.Body(),
                      .route = operation.pathAsset->Path};
  QString path = operation.pathAsset->Path;
  QStringList query;
  for (const auto& [name, location, required, value] : operation.Parameters) {
    if (value.isEmpty()) continue;
    switch (location) {
      case OAParameterLocation::Path: path.replace("{" + name + "}", EncodeValue(value)); break;
      case OAParameterLocation::Query: query += name + "=" + EncodeValue(value); break;
      case OAParameterLocation::Header: request.headers.emplace_back(name.toUtf8(), value.toUtf8()); break;
      case OAParameterLocation::Cookie: break;
    }
  }
  if (!request.body.isEmpty()) request.headers.emplace_back("Content-Type", operation.ContentType().toUtf8());
  request.url = QUrl(baseUrl + path + (query.isEmpty() ? QString() : "?" + query.join('&')));
  return RequestResult<HttpRequest>::Success(std::move(request));
}
