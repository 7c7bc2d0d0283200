/*
 * Sends a report and reduces the reply to a bool, which leaves the wording of success and failure
 * to the caller.
 */
#include "posts/post_report.h"

#include "core/rest/request.h"
#include "core/screens/ui_system.h"
#include "engine/scene/container.h"

Async<bool> PostReport::Send(const PathItemAsset* request, QString wallId, QString postId, ReportType type) {
  const auto busy = Inject<IUISystem>()->Busy();
  const auto reply =
      co_await Post(request).With("wallId", wallId).With("postId", postId).With("reportType", EnumName(type)).Send();
  co_return static_cast<bool>(reply);
}
