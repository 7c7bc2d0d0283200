#pragma once

#include <QRandomGenerator>

#include "support/scripted_http.h"

/// Spoils one reply in ten: a 4xx, a 5xx, a dropped connection, truncated JSON, or JSON with fields nulled or missing.
class UnreliableServer {
 public:
  UnreliableServer(ScriptedHttp& http, quint32 seed);

  bool spoilsReplies = true;
  bool spoilsFields = false;
  /// Called when a reply goes out that reads well but lacks what the server promises.
  std::function<void()> onFieldsSpoiled;

 private:
  void Spoil(HttpResponse& response);
  QJsonValue WithHoles(const QJsonValue& value);

  QRandomGenerator random;
};
