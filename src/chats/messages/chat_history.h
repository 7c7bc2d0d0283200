#pragma once

#include "core/data/conversation_data.h"
#include "core/data/post_data.h"

/// The messages that an open chat holds, newest first, and the list items that they make.
class ChatHistory {
 public:
  enum class ItemKind { LoadingNewer, LoadingOlder, ChatStart, Message };

  const List<Ref<PostData>>& Posts() const { return postDatas; }
  bool IsEmpty() const { return postDatas.empty(); }
  bool ReachedChatStart() const { return reachedChatStart; }
  /// Two messages without an identifier count as the same.
  bool PostAlreadyExistsOrDeleted(const PostData& post) const;

  void AddPost(const Ref<PostData>& post, bool atFirst);
  void RemovePost(const QString& postId);
  void DeleteAllPosts();
  /// Drops all but the two newest (`Down`) or the two oldest (`Up`) messages, and tells how many went.
  int DeletePostsFrom(WallPostsDirection direction);
  /// Adds what is new in a page, and tells how much that was.
  int Merge(const List<Ref<PostData>>& page, WallPostsDirection direction);
  /// A short older page is the last one. The history then begins with a pin move: its own, or one made up here.
  void EndUnlessFull(int added, const List<Ref<PostData>>& page, const ConversationData& chat,
                     const Ref<GeoPointData>& pin);
  /// From now on no first pin move is made up.
  void MarkInitialLocationSet() { setConversationInitialLocation = true; }
  /// Keeps the invite item next to the oldest message, or takes it away. Tells whether that changed anything.
  bool SetInviteItem(bool wanted, const QString& creationTime);

  void SetLoading(WallPostsDirection direction, bool loading);
  int ItemsCount() const;
  ItemKind KindAt(int item) const;
  /// Absent for an item that is no message.
  Ref<PostData> MessageAt(int item) const;
  /// The item that shows the message, or -1.
  int ItemOf(const QString& postId) const;

 private:
  int StartingDataIndex() const { return isLoadingNewerPosts ? 1 : 0; }

  List<Ref<PostData>> postDatas;
  Ref<PostData> inviteItem;
  bool reachedChatStart = false;
  bool setConversationInitialLocation = false;
  bool isLoadingNewerPosts = false;
  bool isLoadingOlderPosts = false;
};
