#pragma once

#include "core/rest/operation.h"
#include "core/rest/request_failure.h"
#include "platform/http_client.h"

/// The HTTP request for a filled-in operation. Values often come from links, pushes and other users, so each is encoded
/// where it could change the address, and the request is refused where encoding would not help.
RequestResult<HttpRequest> BuildHttpRequest(const QString& baseUrl, const OAOperation& operation);
