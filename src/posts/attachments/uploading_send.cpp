/*
 * Waits for attachment uploads by polling the views, and runs a send task behind an indicator
 * whose cancel button leads to `Cancel`.
 */
#include "posts/attachments/uploading_send.h"

#include "core/screens/ui_system.h"

namespace {
constexpr double POLL_INTERVAL = 0.2;
}  // namespace

Async<std::optional<List<QString>>> WaitForUploads(List<Weak<PostGraphicItemBase>> views) {
  while (!views.Any([](PostGraphicItemBase* view) { return view && view->HasErrors(); })) {
    List<QString> ids;
    for (const PostGraphicItemBase* view : views) {
      if (view) ids.push_back(view->UploadedContentGuid());
    }
    // One missing identifier means another round: two views with one finished keep waiting. An
    // empty list has nothing missing and returns at once.
    if (!ids.Contains(EMPTY_GUID)) co_return ids;
    co_await Seconds(POLL_INTERVAL);
  }
  co_return std::nullopt;
}

void UploadingSend::Start(Task send) {
  if (!IsRunning()) routine = Run(this, WithIndicator(std::move(send)));
}

void UploadingSend::Cancel() {
  if (!IsRunning()) return;
  routine.Stop();
  request.Abort();
  onCanceled.Raise();
}

Task UploadingSend::WithIndicator(Task send) {
  indicator = Inject<IUISystem>()->Uploading([this] { Cancel(); });
  // The weak pointer lets this guard run even after the object has gone.
  const ScopeGuard hide([self = Weak(this)] {
    if (self) self->HideIndicator();
  });
  co_await send;
}
