/*
 * Turns the API file into a table of operations and finds the one that a request means. The
 * constructor fills the table, Attach gives an entry its handler, and CheckComplete then throws if
 * one still has none. Route matches method and path first and gathers query and header values
 * afterwards. It does not call Operation::Check, so a match may still lack a required parameter.
 */
#include "api/router.h"

namespace {

const QString VERSION_SEGMENT = "v{version}";

Operation ReadOperation(const QString& method, const QString& path, const QJsonValue& description) {
  Operation operation{.method = method.toLatin1(), .segments = path.split('/')};
  for (const QJsonValue parameter : description["parameters"].toArray()) {
    // MatchPath tests the version without storing it, so listing it here would make Check miss it
    // when required.
    if (parameter["name"] == "version") continue;
    operation.parameters.append(
        {parameter["name"].toString(), parameter["in"].toString(), parameter["required"].toBool()});
  }
  return operation;
}

std::optional<Parameters> MatchPath(const QStringList& pattern, const QStringList& segments) {
  if (pattern.size() != segments.size()) return {};
  Parameters values;
  for (int index = 0; index < pattern.size(); ++index) {
    const QString& expected = pattern[index];
    const QString& segment = segments[index];
    // A placeholder fills a whole segment, and "{id}" loses its braces to give "id". "v{version}"
    // does not start with a brace and so falls to the next branch.
    if (expected.startsWith('{')) {
      const QString name = expected.sliced(1).chopped(1);
      values.insert(name, DecodeValue(segment.toLatin1(), name));
    } else if (expected == VERSION_SEGMENT ? segment != "v1" && segment != "v2.0" : segment != expected) {
      return {};
    }
  }
  return values;
}

Parameters QueryAndHeaders(const Operation& operation, const Request& request) {
  Parameters query = ParseQuery(request.url);
  Parameters values;
  for (const auto& [name, place, required] : operation.parameters) {
    // Taking the declared names out leaves the undeclared ones behind for the test below. An
    // absent parameter is stored as empty text.
    if (place == "query") values.insert(name, query.take(name));
    if (place == "header") values.insert(name, DecodeText(request.headers.value(name.toLower().toLatin1()), name));
  }
  if (!query.isEmpty()) throw BadRequest("A parameter is not declared");
  return values;
}

}  // namespace

void Operation::Check(const Parameters& values) const {
  Parameters rest = values;
  for (const Parameter& parameter : parameters) {
    // A required parameter that is present but empty counts as missing.
    if (rest.take(parameter.name).isEmpty() && parameter.required) throw BadRequest("A required parameter is missing");
  }
  if (!rest.isEmpty()) throw BadRequest("A parameter is not declared");
}

Router::Router(const QByteArray& apiFile) {
  const QJsonObject paths = ReadJson(apiFile).toObject().value("paths").toObject();
  for (const QString& path : paths.keys()) {
    const QJsonObject verbs = paths[path].toObject();
    for (const QString& verb : verbs.keys()) {
      // The verb "get" under "/v{version}/a" is kept as "GET /a", the form that Named and Attach
      // look up.
      const QString name = verb.toUpper() + ' ' + QString(path).remove('/' + VERSION_SEGMENT);
      operations.emplace(name, ReadOperation(verb.toUpper(), path, verbs[verb]));
    }
  }
}

void Router::CheckComplete() const {
  for (const auto& [name, operation] : operations) {
    if (!operation.handler) throw std::logic_error("No handler for " + name.toStdString());
  }
}

const Operation& Router::Named(const QString& name) const {
  if (!operations.contains(name)) throw std::logic_error("The API file has no " + name.toStdString());
  return operations.at(name);
}

Router::Match Router::Route(const Request& request) const {
  const QStringList segments = request.url.path(QUrl::FullyEncoded).split('/');
  // The map is sorted and "{" comes after letters and digits, so "/a/b" is tried before "/a/{id}".
  for (const auto& [name, operation] : operations) {
    if (operation.method != request.method) continue;
    if (auto values = MatchPath(operation.segments, segments)) {
      values->insert(QueryAndHeaders(operation, request));
      // The match refers to the operation inside the map, so it must not outlive the router.
      return {operation, *values};
    }
  }
  throw NotFound("No such operation");
}

void Router::Attach(const QString& name, Who who, Body body, std::function<Response(Call&)> handler) {
  // Named throws for an unknown name, so the lookups below cannot add an entry.
  if (Named(name).handler) throw std::logic_error("Two handlers for " + name.toStdString());
  operations[name].who = who;
  operations[name].body = body;
  operations[name].handler = std::move(handler);
}
