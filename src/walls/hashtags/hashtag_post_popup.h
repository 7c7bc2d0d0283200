/*
 * Declares a post list for a single hashtag, whose two press handlers start the same task with
 * opposite flags.
 */
#pragma once

#include "core/data/search_data.h"
#include "posts/post_list_popup.h"

/// All posts that carry one hashtag, which can be followed.

class HashtagPostPopup : public PostListPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, getHashtagPostsData)
  FIELD(PathItemAsset*, followHashtagRequest)
  FIELD(PathItemAsset*, unfollowHashtagRequest)
  FIELD(QQuickItem*, followButton)
  FIELD(QQuickItem*, unfollowButton)
  FIELD(Label*, tagText)

 public:
  void Setup(const Args& args) override;
  Q_INVOKABLE void OnPressFollowButton() { Run(SetFollowed(true)); }
  Q_INVOKABLE void OnPressUnfollowButton() { Run(SetFollowed(false)); }

 protected:
  void BindCard(BasePostItem& card, const Ref<PostData>& post) override;

 private:
  Task LoadPosts();
  Task SetFollowed(bool follow);
  void ShowFollowed();

  // Null if the popup was opened without a hashtag. SetFollowed checks for that; LoadPosts and
  // ShowFollowed rely on the check in Setup.
  Ref<HashTagData> hashTagData;
};
