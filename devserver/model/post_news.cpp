/*
 * Turns a stored post, comment, message or like into notices for the users it concerns.
 * AnnouncePost picks one path by the row's kind, and AnnounceLike is a path of its own. Each path
 * builds its text and keys from the caller's point of view, then tests CanSee for a recipient
 * before it notifies. The row must be in the database first, because CanSee and PostKeys look it
 * up there again.
 */
#include "model/post_news.h"

#include "model/chats.h"
#include "model/communities.h"
#include "model/posts.h"
#include "model/users.h"

namespace {

constexpr int LONGEST_EXCERPT = 120;

// The keys name both the post and the root of its thread. The token is the root's, so for a reply
// under a root at position 40 it is "r40-40", whatever the reply's own position. RequirePost
// throws if the caller may not see the root.
QJsonObject PostKeys(Call& call, const Row& post) {
  const Row root = RequirePost(call, post.Text("root_id"));
  QJsonObject keys{{"wallId", post.Text("wall_id")},
                   {"postId", post.Id()},
                   {"mainPostId", root.Id()},
                   {"continuationToken", TokenOf(root)}};
  if (root.Text("kind") == "message") keys["postType"] = "privatepost";
  return keys;
}

void TellCommunity(Call& call, const Row& post, CommunityNews news, Action action, const QString& deed) {
  const Row community = CommunityOfWall(call, post.Text("wall_id"));
  // Not every wall belongs to a community; the others have no subscribers to tell.
  if (!community) return;
  const Notice notice = CommunityNotice(community, action, CallerDid(call, deed));
  for (const QString& member : Subscribers(call, community, news)) {
    if (CanSee(call, member, post.Id())) Notify(call, member, notice);
  }
}

void AnnounceMessage(Call& call, const Row& message) {
  const Row chat = RequireChat(call, message.Text("wall_id"));
  const Row user = LoadUser(call, call.me);
  const QString sender = DisplayName(user);
  const QString subject = NameInSentence(user);
  // Markup goes before the cut, so that the cut cannot leave half a tag behind. A message of
  // markup alone ends up empty here and is announced as "sent a message".
  const QString excerpt = WithoutMarkup(message.Text("text")).simplified().left(LONGEST_EXCERPT);
  const Notice notice{Action::OpenWallAtPost, chat.Text("title").isEmpty() ? sender : chat.Text("title"),
                      excerpt.isEmpty() ? subject + " sent a message" : subject + ": " + excerpt,
                      PostKeys(call, message)};
  const auto others = "SELECT * FROM chat_members WHERE chat_id = ? AND user_id != ?";
  for (const Row& member : call.db.All(others, {chat.Id(), call.me})) {
    const QString userId = member.Text("user_id");
    if (!CanSee(call, userId, message.Id())) continue;
    // The count rises even for a member who has switched notifications off; the switch decides
    // only about the push. A member who may not see the message gets neither.
    call.db.Run("UPDATE chat_members SET unread = unread + 1 WHERE chat_id = ? AND user_id = ?", {chat.Id(), userId});
    if (member.Flag("notifications_on")) Push(call, userId, notice);
  }
}

void AnnounceComment(Call& call, const Row& comment) {
  const Row parent = RequirePost(call, comment.Text("parent_id"));
  // A parent that has a parent itself is a comment, so what answers it is a reply.
  const bool isReply = parent.Has("parent_id");
  const Notice notice{Action::OpenComments, isReply ? "New reply" : "New comment",
                      CallerDid(call, isReply ? "replied to your comment" : "commented on your post"),
                      PostKeys(call, comment)};
  if (CanSee(call, parent.Text("author_id"), comment.Id())) {
    NotifyIfWanted(call, parent.Text("author_id"), "notify_replies", notice);
  }
  // The test is on the root, so replies deep in an experience's thread reach the community as
  // well.
  if (RequirePost(call, comment.Text("root_id")).Has("experience_type_id")) {
    TellCommunity(call, comment, COMMENT_NEWS, Action::ExperienceComment, "commented on an experience");
  }
}

void TellHashtagFollowers(Call& call, const Row& post) {
  // Grouping by user gives each follower one notice, however many of the hashtags they follow. For
  // a post with #zoo and #art, someone who follows both is told of "art", the smaller text.
  const auto sql =
      "SELECT user_id, min(hashtag) AS hashtag FROM post_hashtags JOIN followed_hashtags USING (hashtag) "
      "WHERE post_id = ? GROUP BY user_id";
  for (const Row& follower : call.db.All(sql, {post.Id()})) {
    if (!CanSee(call, follower.Text("user_id"), post.Id())) continue;
    const QString hashtag = follower.Text("hashtag");
    Notify(call, follower.Text("user_id"),
           {Action::OpenHashtag, '#' + hashtag, CallerDid(call, "posted with #" + hashtag), {{"hashtag", hashtag}}});
  }
}

}  // namespace

void AnnouncePost(Call& call, const Row& post) {
  const QString kind = post.Text("kind");
  if (kind == "message") return AnnounceMessage(call, post);
  if (kind == "comment") return AnnounceComment(call, post);
  // Other kinds, such as "event" and "broadcast", are announced to nobody here.
  if (kind != "post") return;
  TellHashtagFollowers(call, post);
  if (post.Has("experience_type_id")) {
    TellCommunity(call, post, EXPERIENCE_NEWS, Action::NewExperience, "planned a new experience");
  } else {
    TellCommunity(call, post, POST_NEWS, Action::CommunityPost, "posted to the community");
  }
}

void AnnounceLike(Call& call, const Row& post) {
  // A guest's like is nobody's news: it has no name to tell and no profile to open.
  if (!call.db.Any("SELECT 1 FROM accounts WHERE id = ?", {call.me})) return;
  if (!CanSee(call, post.Text("author_id"), post.Id())) return;
  const bool isComment = post.Has("parent_id");
  NotifyIfWanted(call, post.Text("author_id"), "notify_likes",
                 {isComment ? Action::OpenComments : Action::OpenWallAtPost, "New like",
                  CallerDid(call, isComment ? "liked your comment" : "liked your post"), PostKeys(call, post)});
}
