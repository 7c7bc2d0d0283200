#include "feed/explore/cells/grid_posts.h"

#include "feed/feed_events.h"
#include "feed/pager/post_looks.h"

void V3BaseGridPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                Ref<CommunityData> community) {
  shown = {post, experienceType, community};
}

void V3BaseGridPost::OnClicked(bool setExpanded) {
  shown.setExpanded = setExpanded;
  SendEvent(ExploreEvents::POST_CLICKED, shown);
}

V3ExploreWallAttachmentPost::V3ExploreWallAttachmentPost() {
  events.On(AttachmentEvents::PREVIEW_ME, [this] { OnClicked(false); });
}

void V3ExploreWallAttachmentPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                             Ref<CommunityData> community) {
  V3BaseGridPost::Initialize(post, experienceType, community);
  postGraphicController = graphicItemPooler->ShowFirst(*post, this);
}

void V3ExploreWallTextPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                       Ref<CommunityData> community) {
  V3BaseGridPost::Initialize(post, experienceType, community);
  PostLooks::ShowAsText(*post, text, background);
}

QML_TYPE(V3ExploreWallAttachmentPost)
QML_TYPE(V3ExploreWallTextPost)

#include "moc_grid_posts.cpp"
