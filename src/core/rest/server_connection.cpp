#include "core/rest/server_connection.h"

void ServerConnection::Note(const HttpResponse& response) {
  if (response.IsAborted()) return;
  if (std::exchange(lost, response.IsNetworkError()) && !lost) onRestored.Raise();
}
