#pragma once

#include "api/call.h"

/// Answers a request for an upload, a map tile or the default avatar; nothing for any other path.
std::optional<Response> ServeFile(const Request& request, const Settings& settings, const World& world);
