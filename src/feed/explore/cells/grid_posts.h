#pragma once

#include "core/data/community_data.h"
#include "core/data/post_data.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "feed/explore/cells/v3_base_post.h"
#include "posts/attachments/post_graphic_item_pooler.h"

/// What a thumbnail shows, and reports when it is tapped.
struct ExploreWallPostArgs {
  Ref<PostData> postData;
  Ref<ExperienceTypeData> experienceTypeData;
  Ref<CommunityData> communityData;
  bool setExpanded = false;
};

/// A post's thumbnail in a grid.
class V3BaseGridPost : public V3BasePost {
  Q_OBJECT

 public:
  virtual void Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType = {},
                          Ref<CommunityData> community = {});
  Q_INVOKABLE void OnClicked(bool setExpanded);

 private:
  ExploreWallPostArgs shown;
};

/// The thumbnail of a post with attachments, which shows the first.
class V3ExploreWallAttachmentPost : public V3BaseGridPost {
  Q_OBJECT
  FIELD(PostGraphicItemPooler*, graphicItemPooler)

 public:
  V3ExploreWallAttachmentPost();
  void Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType = {},
                  Ref<CommunityData> community = {}) override;
  PostGraphicItemBase* PostGraphicController() const { return postGraphicController; }

 private:
  Weak<PostGraphicItemBase> postGraphicController;
};

/// The thumbnail of a post that is only text.
class V3ExploreWallTextPost : public V3BaseGridPost {
  Q_OBJECT
  FIELD(Label*, text)
  FIELD(Panel*, background)

 public:
  void Initialize(Ref<PostData> post, Ref<ExperienceTypeData> experienceType = {},
                  Ref<CommunityData> community = {}) override;
};
