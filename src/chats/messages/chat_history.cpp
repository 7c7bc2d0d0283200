/*
 * Holds an open chat's messages newest first and maps them to list items: a loading item for newer
 * ones, the messages, the chat start, and a loading item for older ones, all but the messages
 * optional. While newer messages load, items run one ahead of list indexes, and MessageAt and
 * ItemOf convert between the two.
 */
#include "chats/messages/chat_history.h"

#include "chats/messages/chat_members.h"
#include "chats/messages/chat_tags.h"

namespace {
constexpr int LONGEST_LAST_PAGE = 9;
constexpr int KEPT_ON_TRIM = 2;
}  // namespace

bool ChatHistory::PostAlreadyExistsOrDeleted(const PostData& post) const {
  return post.deleted || ItemOf(post.postId) >= 0;
}

void ChatHistory::AddPost(const Ref<PostData>& post, bool atFirst) {
  if (!PostAlreadyExistsOrDeleted(*post)) postDatas.Insert(atFirst ? 0 : postDatas.Count(), post);
}

void ChatHistory::RemovePost(const QString& postId) {
  postDatas.RemoveIf([&](const auto& post) { return post->postId == postId; });
}

void ChatHistory::DeleteAllPosts() {
  postDatas.clear();
  inviteItem = nullptr;
  reachedChatStart = false;
}

int ChatHistory::DeletePostsFrom(WallPostsDirection direction) {
  const int count = std::max(postDatas.Count() - KEPT_ON_TRIM, 0);
  // Of 10 messages, Down erases indexes 2 to 9 and Up erases 0 to 7; with two or fewer, nothing
  // goes.
  const auto first = direction == WallPostsDirection::Down ? postDatas.end() - count : postDatas.begin();
  postDatas.erase(first, first + count);
  return count;
}

int ChatHistory::Merge(const List<Ref<PostData>>& page, WallPostsDirection direction) {
  const int start = direction == WallPostsDirection::Up ? 0 : postDatas.Count();
  int added = 0;
  for (const auto& post : page) {
    // Keeps the page's order and skips repeats: for a Down page of b, a after c, b, only a is new,
    // so it goes in at index 2 and the result is 1.
    if (post && !PostAlreadyExistsOrDeleted(*post)) postDatas.Insert(start + added++, post);
  }
  return added;
}

void ChatHistory::EndUnlessFull(int added, const List<Ref<PostData>>& page, const ConversationData& chat,
                                const Ref<GeoPointData>& pin) {
  // Counts what was new, not the page's length: 10 added messages mean that more may follow, 9 end
  // the chat.
  if (added > LONGEST_LAST_PAGE) return;
  reachedChatStart = true;
  // Only the first time the start is reached can a pin move be made up; later calls stop here.
  if (std::exchange(setConversationInitialLocation, true)) return;
  // The last post of the page is its oldest, so a pin move there already begins the chat.
  if (!page.empty() && page.back() && ChatTags::HasWallMove(page.back()->text)) return;
  AddPost(MakeRef<PostData>(
              {.text = ChatTags::WallMove(pin), .postTime = chat.creationTime, .userInfo = ChatMembers::Creator(chat)}),
          false);
}

bool ChatHistory::SetInviteItem(bool wanted, const QString& creationTime) {
  if (wanted == static_cast<bool>(inviteItem)) return false;
  if (wanted) {
    inviteItem = MakeRef<PostData>({.text = ChatTags::INVITE_FRIENDS_TEXT_TAG, .postTime = creationTime});
    // Goes just before the oldest message: b, a becomes b, invite, a. The list must not be empty,
    // or the index would be -1. AddPost would not do, since it takes the item for a repeat of a
    // made-up pin move, which has no id either.
    postDatas.Insert(postDatas.Count() - 1, inviteItem);
  } else {
    postDatas.Remove(std::exchange(inviteItem, nullptr));
  }
  return true;
}

void ChatHistory::SetLoading(WallPostsDirection direction, bool loading) {
  (direction == WallPostsDirection::Up ? isLoadingNewerPosts : isLoadingOlderPosts) = loading;
}

int ChatHistory::ItemsCount() const {
  // Each flag counts as 0 or 1: 5 messages with newer ones loading and the start reached make 7
  // items.
  return postDatas.Count() + isLoadingNewerPosts + isLoadingOlderPosts + reachedChatStart;
}

ChatHistory::ItemKind ChatHistory::KindAt(int item) const {
  if (item < StartingDataIndex()) return ItemKind::LoadingNewer;
  if (MessageAt(item)) return ItemKind::Message;
  // With 3 messages and only older ones loading there are 4 items, and item 3 is LoadingOlder.
  return isLoadingOlderPosts && item == ItemsCount() - 1 ? ItemKind::LoadingOlder : ItemKind::ChatStart;
}

Ref<PostData> ChatHistory::MessageAt(int item) const {
  const int index = item - StartingDataIndex();
  return postDatas.HasIndex(index) ? postDatas[index] : nullptr;
}

int ChatHistory::ItemOf(const QString& postId) const {
  const int index = postDatas.FindIndex([&](const auto& post) { return post->postId == postId; });
  // The -1 is returned unshifted; otherwise an unknown message would seem to be item 0 while newer
  // ones load.
  return index < 0 ? -1 : index + StartingDataIndex();
}
