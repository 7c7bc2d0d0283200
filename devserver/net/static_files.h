#pragma once

#include "api/call.h"

/// Whether a request asks for a file, which `ServeFile` answers.
bool IsFile(const Request& request);
/// Answers a request for an upload, a map tile or the default avatar; nothing for any other path.
std::optional<Response> ServeFile(const Request& request, const Settings& settings, const World& world);
