#pragma once

#include "core/data/post_data.h"

class PathItemAsset;

/// The words of post cards and comments, and what their links open.
namespace PostText {
/// The post's markup with its hashtags and web addresses made links.
QString WithLinks(const QString& text);
/// "1 Like", "2 Likes".
QString Counted(int count, const QString& noun);
/// Opens the link in the browser if it is a web address, and tells whether it was one.
bool OpenIfWebAddress(const QString& info);
}  // namespace PostText

bool IsOwnPost(const PostData& post);
/// The author's name; empty for a post that came without its author.
QString AuthorName(const PostData& post);
/// What heads a card: the name, or "Your post", and whether it is a check-in.
QString AuthorLine(const PostData& post);
void ShowUserProfile(const QString& userId);
