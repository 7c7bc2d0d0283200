#pragma once

#include "platform/http_client.h"

/// A request during which no byte has moved for this long, on the app's clock, fails as timed out. The limit counts
/// silence rather than the whole exchange, since a large video may take minutes to upload on a slow network, while
/// a server that says nothing for half a minute has as good as failed.
inline constexpr double SILENCE_LIMIT_SECONDS = 30;

/// Sends through the app's HTTP client and ends the exchange as `NetworkError::TimedOut` after that silence.
HttpHandle SendWithTimeLimit(HttpRequest request, IHttpClient::Callback callback);
