/*
 * Fills the grid's thumbnails and reports taps on them. Each cell keeps the post with its
 * experience type and community, so that a tap hands all three to the listener.
 */
#include "feed/explore/cells/grid_posts.h"

#include "feed/pager/post_looks.h"

void V3BaseGridPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                Ref<CommunityData> community) {
  // This also puts setExpanded back to false when a cell is reused.
  shown = {post, experienceType, community};
}

void V3BaseGridPost::OnClicked(bool setExpanded) {
  shown.setExpanded = setExpanded;
  SendEvent(EVENT_EXPLORE_POST_CLICKED, shown);
}

void V3ExploreWallAttachmentPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                             Ref<CommunityData> community) {
  V3BaseGridPost::Initialize(post, experienceType, community);
  // The graphic is kept so that the grid can find a video in it and bind that to the cell's
  // position.
  postGraphicController = graphicItemPooler->ShowFirst(*post, this);
}

void V3ExploreWallAttachmentPost::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  V3BaseGridPost::OnEvent(sender, evName, args);
  // A preview request from the attachment counts as a tap on the cell.
  if (evName == AttachmentEvents::PREVIEW_ME) OnClicked(false);
}

void V3ExploreWallTextPost::Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType,
                                       Ref<CommunityData> community) {
  V3BaseGridPost::Initialize(post, experienceType, community);
  PostLooks::ShowAsText(*post, text, background);
}

QML_TYPE(V3ExploreWallAttachmentPost)
QML_TYPE(V3ExploreWallTextPost)

#include "moc_grid_posts.cpp"
