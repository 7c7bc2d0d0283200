/*
 * Alters successful replies of the scripted HTTP on their way to the app, about one in ten while
 * spoilsReplies is set. Spoil picks the kind of fault, and WithHoles walks the JSON when single
 * fields are to go.
 */
#include "journeys/unreliable_server.h"

UnreliableServer::UnreliableServer(ScriptedHttp& http, quint32 seed) : random(seed) {
  http.Alter("^[A-Z]+ /(v|connect|media)", [this](HttpResponse& response) {
    // The dice come last, so replies that pass untouched for other reasons use up no random
    // number.
    if (spoilsReplies && response.IsSuccess() && random.bounded(10) == 0) Spoil(response);
  });
}

void UnreliableServer::Spoil(HttpResponse& response) {
  constexpr int STATUSES[] = {400, 401, 403, 404, 500, 503};
  const QJsonDocument json = QJsonDocument::fromJson(response.body);
  // Six kinds with field faults, else four; a refusal holds two of them, so its share falls from a
  // half to a third.
  const int fault = random.bounded(spoilsFields && !json.isNull() ? 6 : 4);
  if (fault < 2) {
    response = {.status = STATUSES[random.bounded(6)], .body = R"({"error":"Refused"})", .error = "Refused"};
  } else if (fault == 2) {
    response = HttpResponse::Failure(NetworkError::Failed, "Connection closed");
  } else if (fault == 3) {
    response.body.truncate(response.body.size() / 2);
  } else {
    // Has to be set before spoilsFields is, as calling an empty function throws.
    onFieldsSpoiled();
    response.body = (json.isArray() ? QJsonDocument(WithHoles(json.array()).toArray())
                                    : QJsonDocument(WithHoles(json.object()).toObject()))
                        .toJson();
  }
}

QJsonValue UnreliableServer::WithHoles(const QJsonValue& value) {
  if (value.isArray()) {
    QJsonArray items;
    for (const QJsonValue& item : value.toArray()) items << WithHoles(item);
    return items;
  }
  if (!value.isObject()) return value;
  QJsonObject members;
  for (const QString& key : value.toObject().keys()) {
    const int fate = random.bounded(10);
    // Of ten fates, 0 drops the member, 1 makes it null, and 2 to 9 keep it but may spoil its
    // inside. Array items are never dropped themselves.
    if (fate > 0) members[key] = fate == 1 ? QJsonValue() : WithHoles(value[key]);
  }
  return members;
}
