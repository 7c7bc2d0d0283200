#pragma once

#include "core/data/post_data.h"

class BasePostItem;

/// The posts of a list, none twice and none deleted, with the attachment page that each one's card showed last.
class PostList {
 public:
  int Count() const { return posts.Count(); }
  bool IsEmpty() const { return posts.empty(); }
  const Ref<PostData>& operator[](int index) const { return posts[index]; }
  /// -1 for a post that is not listed.
  int IndexOf(const QString& postId) const;

  /// Tells whether the post was taken.
  bool Insert(int index, const Ref<PostData>& post);
  /// Takes a page, which is newest first, above the listed posts or below them. Tells whether any was new.
  bool Add(const List<Ref<PostData>>& page, bool atFirst = false);
  void Remove(const QString& postId);
  void Clear() { *this = {}; }

  void RememberPicture(int index, int page);
  void RestorePicture(int index, BasePostItem& card) const;

 private:
  List<Ref<PostData>> posts;
  /// By post id, since positions shift when newer posts arrive.
  QHash<QString, int> lastSelectedPicture;
};
