#pragma once

#include <QString>

/// Where a list of posts scrolls after loading, and what it does on arrival.
struct ScrollToData {
  /// A row of the list, not the index of a post.
  int scrollToIndex = 0;
  /// Opens the post's comments at `commentId` in place of pulsing it.
  bool openComments = false;
  bool sharingReminder = false;
  QString commentId = "";
  /// Closes the list's screen once the comments are open.
  bool hideAfter = false;
};
