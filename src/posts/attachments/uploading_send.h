#pragma once

#include "core/rest/request.h"
#include "posts/attachments/post_graphic_item_base.h"

/// Checks every 0.2 s until all views have uploaded, and gives their identifiers in order; none as soon as one has
/// failed. A view that goes meanwhile is left out.
Async<std::optional<List<QString>>> WaitForUploads(List<Weak<PostGraphicItemBase>> views);
inline Async<std::optional<List<QString>>> WaitForUploads(const AttachmentViews& views) {
  List<Weak<PostGraphicItemBase>> watched;
  for (PostGraphicItemBase* view : views) watched.push_back(view);
  return WaitForUploads(std::move(watched));
}

/// Runs a screen's "wait for the uploads, then send" behind the uploading indicator, and handles its cancel button.
///
///     void Composer::OnPressedSend() { sending.Start(Send()); }
///
///     Task Composer::Send() {
///       const auto ids = co_await WaitForUploads(carousel->Views());
///       if (!ids) co_return uiSystem->ShowMessage(UploadingSend::UPLOAD_FAILED);
///       const auto post = co_await Post(request).Body(BodyWith(*ids)).Track(sending.request).As<PostData>();
///     }
class UploadingSend : public QObject {
 public:
  static constexpr char UPLOAD_FAILED[] = "Something went wrong, please try again";

  ~UploadingSend() override { routine.Stop(); }

  /// The indicator stays until `send` ends. Ignored while an earlier one runs.
  void Start(Task send);
  /// Ends the task where it waits, aborts `request` and raises `onCanceled`.
  void Cancel();
  /// Takes the indicator down early; the user can then no longer cancel.
  void HideIndicator() { indicator.Release(); }
  bool IsRunning() const { return routine.IsRunning(); }

  RequestHandle request;
  Event<> onCanceled;

 private:
  Task WithIndicator(Task send);

  Routine routine;
  ScopeGuard indicator;
};
