#include "core/rest/request_failure.h"

#include "engine/scene/container.h"
#include "engine/text/bounded_text.h"
#include "engine/text/format.h"
#include "platform/http_client.h"
#include "platform/reports.h"

RequestFailure RequestFailure::From(const HttpResponse& response) {
  if (response.IsNetworkError()) return {response.IsAborted() ? Kind::Aborted : Kind::Network, response.error};
  return {Kind::Http, response.error, response.status, BoundedUtf8(response.body)};
}

QString RequestFailure::Details() const { return Format("{0} | {1}", StatusCode, ServerText); }

void ReportFailure(const RequestFailure& failure) {
  if (failure.IsAborted()) return;
  // Without a status and a body only the message tells what happened.
  const QString details = failure.Details() + (failure.IsHttpError() ? QString() : failure.Message);
  Log::Error("Error details: " + details);
  if (ICrashReporter* reporter = Inject<ICrashReporter>()) reporter->Report("Request failed: " + details);
}
