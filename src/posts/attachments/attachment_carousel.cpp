/*
 * Shows a post's attachments as pages of a pager. `Show` takes read-only views from the pooler,
 * while `Add` creates a view and sets it up with a picked medium; both hand the views to
 * `AddPage`, which passes on the listener and fill mode. `views` holds the attachments without the
 * leading page, so page numbers and view indexes differ by `LeadingPages()`. Page changes pass
 * through `knownPage`, which filters out what is already known.
 */
#include "posts/attachments/attachment_carousel.h"

#include "posts/attachments/post_graphic_item_video.h"
#include "ui/viewer/fullscreen_viewer_popup.h"

void AttachmentCarousel::Show(const PostData& post, QQuickItem* leadingPage) {
  auto attachments = post.attachments;
  // The pooler skips null attachments, so they must go first: the last loop pairs `views[i]` with
  // `attachments[i]`.
  attachments.Remove(nullptr);
  knownPage = 0;
  scrollSnap->RemoveAllPages();
  if (leadingPage) scrollSnap->AddPage(leadingPage);
  views = graphicItemPooler->GetPostGraphicItems(attachments);
  for (PostGraphicItemBase* view : views) AddPage(view);
  for (int i = 0; i < views.Count(); ++i) views[i]->SetupReadOnly(attachments[i], post.postId + QString::number(i));
  // A recycled page may show as many pages as before, and so not change the pager's count.
  Q_EMIT showsVideoChanged();
}

PostGraphicItemBase* AttachmentCarousel::Add(MediaType type, const Args& args) {
  PostGraphicItemBase* view = PostGraphicItemBase::Create(type, this);
  views.push_back(view);
  AddPage(view);
  view->Setup(args);
  // `Setup` can send "DeleteMe" before it returns, and a listener may answer with `Remove`, so the
  // pointer is looked up again.
  return views.Contains(view) ? view : nullptr;
}

void AttachmentCarousel::Remove(PostGraphicItemBase* view) {
  if (!views.Remove(view)) return;
  scrollSnap->RemovePage(view->Item());
  Objects::Destroy(view->Item());
}

PostGraphicItemBase* AttachmentCarousel::CurrentView() const {
  // With a leading page and three views, `LeadingPages()` is 4 - 3 = 1: page 2 gives view 1, page
  // 0 gives index -1 and so null.
  const int index = CurrentPage() - LeadingPages();
  return views.HasIndex(index) ? views[index] : nullptr;
}

bool AttachmentCarousel::ShowsVideo() const { return dynamic_cast<PostGraphicItemVideo*>(CurrentView()); }

void AttachmentCarousel::SetLastSelectedPicture(int page) {
  if (!scrollSnap->Pages().HasIndex(page)) return;
  scrollSnap->SetPageSilently(knownPage = page);
}

void AttachmentCarousel::OpenViewer(QObject* tapped) {
  FullscreenViewerPopup::ShowFor({views.begin(), views.end()}, dynamic_cast<IPreviewSource*>(tapped), this, this);
}

EventTable AttachmentCarousel::Events() {
  EventTable events;
  events.On<FullScreenImageSelectionArgs>(ViewerEvents::IMAGE_CHANGED, [this](const auto& shown) {
    scrollSnap->GoToScreen(shown.imageIndex + LeadingPages(), true);
  });
  return events;
}

void AttachmentCarousel::OnCreated() {
  connect(scrollSnap, &SnapPager::pagesChanged, this, &AttachmentCarousel::showsVideoChanged);
  scrollSnap->onPageChanged.Subscribe(this, [this](int page) {
    // `exchange` stores the new page and returns the old one, so a repeated report of the same
    // page raises nothing.
    if (page != std::exchange(knownPage, page)) onPageChanged.Raise(page);
  });
}

void AttachmentCarousel::AddPage(PostGraphicItemBase* view) {
  view->SetOneListener(host);
  view->SetAspectRatioMode(crop ? Picture::Crop : Picture::Fit);
  scrollSnap->AddPage(view->Item());
}

QML_TYPE(AttachmentCarousel)
#include "moc_attachment_carousel.cpp"
