/*
 * Connects the pages of the feed with their overlay and attachments. A page hands the post to its
 * front panel first and then shows the text or the carousel. Events travel the other way, from the
 * panel and the attachments to the page, which sends on what concerns the feed.
 */
#include "feed/pager/feed_pages.h"

#include "feed/pager/feed_events.h"
#include "feed/pager/post_looks.h"
#include "posts/attachments/post_graphic_item_image.h"
#include "posts/post_events.h"

// This page has no overlay, so it sends the exit event itself, the same one that post pages pass
// on.
void V3FeedViewLoadingCellController::OnCloseClicked() { SendEvent(FeedEvents::EXIT_FEED_VIEW); }

void V3FeedBasePost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                Ref<CommunityData> community) {
  frontPanel->Initialize(post, this, experienceType, community);
  frontPanel->SetOneListener(this);
}

void V3FeedBasePost::OnEvent(QObject*, const QString& evName, const Arg&) {
  // Only the wish to leave goes further up from here, under the same name and without arguments.
  if (evName == FeedEvents::EXIT_FEED_VIEW) SendEvent(evName);
}

void V3FeedTextPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                Ref<CommunityData> community) {
  V3FeedBasePost::Initialize(post, experienceType, community);
  PostLooks::ShowAsText(*post, text, background);
}

void V3FeedAttachmentPost::OnCreated() {
  // Wired once on creation, because Initialize can run again for another post and would then
  // subscribe a second time.
  carousel->SetOneListener(this);
  carousel->onPageChanged.Subscribe(this, [this](int page) {
    SendEvent(PostEvents::IMAGE_SELECTED, ImageSelectionArgs{.imageIndex = page, .cellIndex = CellIndex()});
  });
}

void V3FeedAttachmentPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                      Ref<CommunityData> community) {
  V3FeedBasePost::Initialize(post, experienceType, community);
  carousel->Show(*post);
}

void V3FeedAttachmentPost::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  V3FeedBasePost::OnEvent(sender, evName, args);
  // The cast gives null for a sender that is not an image, so other attachments are left alone.
  auto* image = qobject_cast<PostGraphicItemImage*>(sender);
  if (image && evName == AttachmentEvents::IMAGE_LOADED) image->SetupForFeedView();
}

QImage V3FeedAttachmentPost::GetShareImage() const {
  const PostGraphicItemBase* view = carousel->CurrentView();
  // Without a current view the result is a null QImage, which the caller has to check for.
  return view ? view->GetPreview() : QImage();
}

QML_TYPE(V3FeedViewLoadingCellController)
QML_TYPE(V3FeedTextPost)
QML_TYPE(V3FeedAttachmentPost)

#include "moc_feed_pages.cpp"
