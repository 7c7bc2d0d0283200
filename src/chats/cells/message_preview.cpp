/*
 * Loads a message's further attachments in hidden views and hands them, with the bubble's own
 * first view, to the fullscreen viewer. Open makes the views and starts one coroutine, which waits
 * on their loading and on the failure flags that the event table sets. The made views last until
 * the viewer exits, the wait is given up or reset, or the next Open replaces them.
 */
#include "chats/cells/message_preview.h"

#include "core/screens/ui_system.h"
#include "posts/attachments/post_graphic_item_video.h"
#include "ui/viewer/fullscreen_viewer_popup.h"

namespace {
constexpr double LONGEST_WAIT = 15;
}  // namespace

void MessagePreview::Reset() {
  // Open does not clear this flag, so once the first view has failed, an Open that finds it
  // unloaded gives up without the full wait.
  firstFailed = false;
  // With no wait running the views may already be on show in the viewer, so they are left until it
  // exits.
  if (!wait.IsRunning()) return;
  wait.Stop();
  DestroyOtherViews();
}

void MessagePreview::Open(const Ref<PostData>& post, PostGraphicItemBase* first) {
  if (wait.IsRunning() || !first) return;
  DestroyOtherViews();
  MakeOtherViews(*post);
  wait = Run(OpenOnceLoaded(first));
}

EventTable MessagePreview::Events() {
  EventTable events;
  events
      .On(AttachmentEvents::IMAGE_FAILED,
          [this](QObject* sender) {
            (tempAttachments.Contains(qobject_cast<PostGraphicItemBase*>(sender)) ? otherFailed : firstFailed) = true;
          })
      .On(ViewerEvents::EXIT_FULLSCREEN_VIEWER, [this] { DestroyOtherViews(); });
  for (const char* name : {AttachmentEvents::VIDEO_PLAY, AttachmentEvents::VIDEO_STOP}) {
    events.On(name, [this, name](QObject* sender) { onVideoEvent.Raise(sender, name); });
  }
  return events;
}

void MessagePreview::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void MessagePreview::MakeOtherViews(const PostData& post) {
  // Starts at 1 because the bubble already shows attachment 0: of three attachments, 1 and 2 get
  // views.
  for (int index = 1; index < post.attachments.Count(); ++index) {
    const auto& attachment = post.attachments[index];
    if (!attachment) continue;
    auto* view = tempAttachments.emplace_back(PostGraphicItemBase::Create(attachment->mediaType, backstage));
    view->Item()->setSize(backstage->size());
    view->SetOneListener(this);
    view->SetupReadOnly(attachment, post.postId + QString::number(index));
    if (auto* video = qobject_cast<PostGraphicItemVideo*>(view)) video->SetVideoState(true, true);
  }
}

void MessagePreview::DestroyOtherViews() {
  // The list is emptied before the views go, and each loses its listener first, so no late event
  // from a dying view reaches this object.
  for (PostGraphicItemBase* view : std::exchange(tempAttachments, {})) {
    view->SetOneListener(nullptr);
    Objects::Destroy(view->Item());
  }
  otherFailed = false;
}

Task MessagePreview::OpenOnceLoaded(PostGraphicItemBase* first) {
  // A copy, so that the bubble's own view never enters tempAttachments, whose views are destroyed.
  AttachmentViews views = tempAttachments;
  views.Insert(0, first);
  const auto loaded = [&views] { return std::ranges::all_of(views, &PostGraphicItemBase::IsLoaded); };
  if (!loaded()) {
    const auto busy = Inject<IUISystem>()->Busy();
    // An empty routine used as a clock: only whether it still runs matters.
    const Routine patience = After(LONGEST_WAIT, [] {});
    co_await Until([&] { return loaded() || firstFailed || otherFailed || !patience.IsRunning(); });
  }
  // The wait also ends on a failure or when time runs out, so loading is checked again.
  if (!loaded()) co_return DestroyOtherViews();
  FullscreenViewerPopup::ShowFor({views.begin(), views.end()}, first, attachmentPanel, this);
}

QML_TYPE(MessagePreview)
#include "moc_message_preview.cpp"
