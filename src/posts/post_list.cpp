/*
 * Keeps the posts of a list unique by id. Insert is the gate for both single posts and pages, and
 * its search runs through the whole list for each post.
 */
#include "posts/post_list.h"

#include "posts/base_post_item.h"

int PostList::IndexOf(const QString& postId) const {
  return posts.FindIndex([&](const auto& post) { return post->postId == postId; });
}

bool PostList::Insert(int index, const Ref<PostData>& post) {
  if (!post || post->deleted || IndexOf(post->postId) >= 0) return false;
  posts.Insert(index, post);
  return true;
}

bool PostList::Add(const List<Ref<PostData>>& page, bool atFirst) {
  const int before = Count();
  int next = atFirst ? 0 : Count();
  for (const auto& post : page) {
    // The position moves on only for a post that was taken, which keeps the page's order without
    // gaps: of A, B, C added at the top with B already listed, A lands at 0 and C at 1.
    if (Insert(next, post)) ++next;
  }
  return Count() > before;
}

void PostList::Remove(const QString& postId) {
  posts.RemoveIf([&](const auto& post) { return post->postId == postId; });
}

void PostList::RememberPicture(int index, int page) {
  // Indices outside the list, such as the negative one of a leading row, are dropped here.
  if (posts.HasIndex(index)) lastSelectedPicture[posts[index]->postId] = page;
}

void PostList::RestorePicture(int index, BasePostItem& card) const {
  const auto page = lastSelectedPicture.find(posts[index]->postId);
  if (page != lastSelectedPicture.end()) card.SetLastSelectedPicture(*page);
}
