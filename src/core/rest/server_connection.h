#pragma once

#include "engine/base/event.h"
#include "platform/http_client.h"

/// Whether the server answered the latest exchange that ended, `AppWide<ServerConnection>()`: a screen that failed
/// for want of a connection loads again once the server answers.
class ServerConnection {
 public:
  /// Any status is an answer; an abort says nothing either way.
  void Note(const HttpResponse& response);
  bool IsLost() const { return lost; }

  /// The server answered after an exchange that got no answer.
  Event<> onRestored;

 private:
  bool lost = false;
};
