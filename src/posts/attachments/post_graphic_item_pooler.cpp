/*
 * Keeps attachment views for reuse, so that showing another post creates a view only when no free
 * one of the right type exists. `GetPostGraphicItems` chooses the views and sets which are active;
 * the caller must still set them up with their attachments.
 */
#include "posts/attachments/post_graphic_item_pooler.h"

AttachmentViews PostGraphicItemPooler::GetPostGraphicItems(const List<Ref<Attachments>>& attachments) {
  // The pool holds weak references, and a view may have been destroyed elsewhere; `TakeView` must
  // not hand out such an entry.
  pooledItems.RemoveIf([](const PostGraphicData& pooled) { return !pooled.controller; });
  AttachmentViews views;
  for (const auto& attachment : attachments) {
    if (attachment) views.push_back(TakeView(attachment->mediaType, views));
  }
  for (const auto& [type, view] : pooledItems) view->SetActive(views.Contains(view));
  return views;
}

PostGraphicItemBase* PostGraphicItemPooler::ShowFirst(const PostData& post, ICustomEventListener* listener) {
  const Ref<Attachments> first = post.attachments.empty() ? nullptr : post.attachments.front();
  const AttachmentViews views = GetPostGraphicItems({first});
  if (views.empty()) return nullptr;
  views[0]->SetOneListener(listener);
  if (first->mediaType == MediaType::Photo) views[0]->SetAspectRatioMode(Picture::Crop);
  // The suffix is the attachment's index, as in `AttachmentCarousel::Show`: post "p7" gives "p70".
  views[0]->SetupReadOnly(first, post.postId + "0");
  return views[0];
}

double PostGraphicItemPooler::GetBiggestImageAspectRatio() const {
  // Photos of 0.8 and 1.5 give 1.5; a single one of 0.8 gives 1.
  double biggest = 1;
  for (const auto& [type, view] : pooledItems) {
    if (view && type == MediaType::Photo) biggest = std::max(biggest, view->AspectRatio());
  }
  return biggest;
}

void PostGraphicItemPooler::OnDestroyed() {
  // The list is emptied before the views are destroyed, so code that runs meanwhile finds no
  // half-destroyed entries.
  for (const auto& [type, view] : std::exchange(pooledItems, {})) {
    if (view) Objects::Destroy(view->Item());
  }
}

void PostGraphicItemPooler::geometryChange(const QRectF& now, const QRectF& before) {
  Widget::geometryChange(now, before);
  for (const auto& [type, view] : pooledItems) {
    // A view that was moved into a pager has another parent, and its size is not set here.
    if (view && view->Item()->parentItem() == this) view->Item()->setSize(size());
  }
}

PostGraphicItemBase* PostGraphicItemPooler::TakeView(MediaType type, const AttachmentViews& taken) {
  for (const PostGraphicData& pooled : pooledItems) {
    // For two photos the second search skips the view that the first one took, so one view is not
    // used twice.
    if (pooled.type == type && !taken.Contains(pooled.controller)) return pooled.controller;
  }
  PostGraphicItemBase* view = PostGraphicItemBase::Create(type, this);
  view->Item()->setSize(size());
  pooledItems.push_back({type, view});
  return view;
}

QML_TYPE(PostGraphicItemPooler)
#include "moc_post_graphic_item_pooler.cpp"
