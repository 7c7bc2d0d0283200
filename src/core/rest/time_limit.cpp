#include "core/rest/time_limit.h"

#include "core/rest/server_connection.h"
#include "engine/async/waits.h"
#include "engine/scene/container.h"
#include "engine/time.h"

namespace {

struct Exchange {
  HttpHandle handle;
  IHttpClient::Callback callback;
  /// Files may come from other servers.
  bool isDownload = false;
  double lastProgress = Time::Elapsed();

  void Finish(const HttpResponse& response) {
    const auto answer = std::exchange(callback, nullptr);
    if (!answer) return;
    if (!isDownload) AppWide<ServerConnection>().Note(response);
    answer(response);
  }
};

Task EndWhenSilent(std::shared_ptr<Exchange> exchange) {
  for (double silence = 0; silence < SILENCE_LIMIT_SECONDS; silence = Time::Elapsed() - exchange->lastProgress) {
    co_await Seconds(SILENCE_LIMIT_SECONDS - silence);
    if (!exchange->callback) co_return;
  }
  // The client's own answer to the abort comes later and finds the exchange finished.
  exchange->handle.Abort();
  exchange->Finish(HttpResponse::Failure(NetworkError::TimedOut, "Request timeout"));
}

}  // namespace

HttpHandle SendWithTimeLimit(HttpRequest request, IHttpClient::Callback callback) {
  const auto exchange =
      std::make_shared<Exchange>(Exchange{.callback = std::move(callback), .isDownload = request.isDownload});
  request.onProgress = [exchange, inner = std::move(request.onProgress)] {
    exchange->lastProgress = Time::Elapsed();
    if (inner) inner();
  };
  exchange->handle = Inject<IHttpClient>()->Send(
      std::move(request), [exchange](const HttpResponse& response) { exchange->Finish(response); });
  Detach(EndWhenSilent(exchange));
  return HttpHandle([exchange] { exchange->handle.Abort(); });
}
