#pragma once

#include "feed/explore/cells/v3_base_post.h"
#include "feed/pager/post_controls.h"
#include "posts/attachments/attachment_carousel.h"

/// The first page of a card's carousel.
class V3LocationWallPostTextItem : public Component {
  Q_OBJECT
  FIELD(Label*, text)

 public:
  void Init(const QString& markup) { text->SetMarkup(markup); }
};

/// A post's card on the page of a place or a community: its text and its attachments side by side.
class V3LocationWallPost : public V3BasePost {
  Q_OBJECT
  FIELD(PostControls*, controls)
  FIELD(AttachmentCarousel*, carousel)
  FIELD(V3LocationWallPostTextItem*, locationTextItem)

 public:
  V3LocationWallPost();
  void Initialize(Ref<PostData> post, Ref<WallData> wall);
  void SetLastSelectedPicture(int page) { carousel->SetLastSelectedPicture(page); }

 private:
  void OnCreated() override;
};
