/*
 * A post list that is given its wall in Setup, which also starts the one request that fills it.
 */
#pragma once

#include "posts/post_list_popup.h"

/// All events of a wall.

class IntegrationsPopup : public PostListPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, getPostSyndicationRequest)
  FIELD(Label*, headerLabel)
  FIELD(Label*, detailsLabel)

 public:
  void Setup(const Args& args) override;
  int ExtraItemsVisible() const override { return 2; }

 protected:
  void BindCard(BasePostItem& card, const Ref<PostData>& post) override;

 private:
  Task Load();

  // Set in Setup before Load starts, since the request needs its id.
  Ref<SimpleWallData> wallData;
};
