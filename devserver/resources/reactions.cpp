/*
 * Handles what users do with a single post: reply lists, likes, reports and attendance at
 * experiences. The handlers find the post through NamedPost; those for attendance go through
 * ExperienceId, which also demands that the post is an experience and the caller a member of its
 * community. Replies and likes are sent as one list, while Attendees is paged by row number.
 */
#include "model/communities.h"
#include "model/journal.h"
#include "model/post_news.h"
#include "model/posts.h"
#include "model/users.h"
#include "resources/routes.h"

namespace {

// The numbers 0 to 3 are stored in attendance and exchanged with clients as postStatus, so the
// order must not change.
enum PostStatus { UNSPECIFIED, NOT_INTERESTED, INTERESTED, GOING };
constexpr int ATTENDEES_PER_PAGE = 15;

Row NamedPost(Call& call) { return RequirePost(call, call.Text("postId")); }

/// Replies and likes come whole, with a token that has nothing after it.
QJsonObject WholeList(Call& call, const QJsonArray& items) {
  const QString end = "end";
  // The first answer holds everything and the token "end". A client that asks on with that token
  // gets an empty page and can stop.
  return PageJson(call.Text("continuationToken") == end ? QJsonArray() : items, end);
}

QJsonObject Replies(Call& call) {
  return WholeList(call, PostsJson(call, FindPosts(call, {"parent_id = ?", {NamedPost(call).Id()}})));
}

QJsonObject Likes(Call& call) {
  // A guest's like is counted, but a guest has no profile to list.
  const auto sql =
      "SELECT rowid AS number, user_id FROM likes WHERE post_id = ? AND user_id IN (SELECT id FROM accounts) "
      "ORDER BY rowid DESC";
  // A like consists of just a post and a user, so the rowid serves both as its id and as the sort
  // key, highest first.
  const QJsonArray likes = JsonList(call.db.All(sql, {NamedPost(call).Id()}), [&](const Row& like) {
    const QString userId = like.Text("user_id");
    return Merged(NameplateJson(call, userId),
                  {{"id", like.Int("number")}, {"friendshipStatus", FriendshipName(call, userId)}});
  });
  return WholeList(call, likes);
}

void Like(Call& call) {
  const Row post = NamedPost(call);
  // A repeated like changes no row, so the count is 0 and the post's author is not told again.
  if (call.db.Run("INSERT OR IGNORE INTO likes VALUES (?, ?)", {post.Id(), call.me})) AnnounceLike(call, post);
}

void Unlike(Call& call) {
  // Taking back a like that was never given deletes nothing and is no error.
  call.db.Run("DELETE FROM likes WHERE post_id = ? AND user_id = ?", {NamedPost(call).Id(), call.me});
}

void Report(Call& call) {
  const QString type = call.Text("reportType");
  if (type != "Spam" && type != "Inappropriate") throw BadRequest("Invalid report type");
  WriteJournal(call, "report", NamedPost(call).Id(), type);
}

/// The id of the experience, for a member of its community.
QString ExperienceId(Call& call) {
  const Row post = NamedPost(call);
  if (!post.Has("experience_type_id")) throw BadRequest("This post is not an experience");
  RequireRole(call, CommunityOfWall(call, post.Text("wall_id")), Role::Member);
  return post.Id();
}

qint64 OwnStatus(Call& call) {
  return call.db.Number("SELECT status FROM attendance WHERE post_id = ? AND user_id = ?",
                        {ExperienceId(call), call.me});
}

void SetStatus(Call& call) {
  const QString id = ExperienceId(call);
  // A changed answer updates the existing row rather than replacing it, so the row keeps its
  // number and the user keeps the same place in the pages of Attendees.
  call.db.Run(
      "INSERT INTO attendance (post_id, user_id, status) VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET status = excluded.status",
      {id, call.me, call.Body().Number("postStatus", GOING)});
}

QJsonObject StatusCounts(Call& call) {
  // Looked up once, so the checks in ExperienceId are not repeated for each of the three counts.
  const QString id = ExperienceId(call);
  const auto count = [&](int status) {
    return call.db.Number("SELECT count(*) FROM attendance WHERE post_id = ? AND status = ?", {id, status});
  };
  return {{"going", count(GOING)}, {"interested", count(INTERESTED)}, {"notInterested", count(NOT_INTERESTED)}};
}

QJsonObject Attendees(Call& call) {
  const int count = call.Number("count", INT_MAX);
  // Continues after the last number sent, not by offset, so new answers do not shift the pages. If
  // a page ends with number 40, its token is "40" and the next page starts above that. Rows set
  // back to UNSPECIFIED are skipped, and a count of 0 means 15.
  const QList<Row> answers =
      call.db.All("SELECT * FROM attendance WHERE post_id = ? AND status != ? AND number > ? ORDER BY number LIMIT ?",
                  {ExperienceId(call), int(UNSPECIFIED), call.Number("continuationToken", INT_MAX),
                   count ? count : ATTENDEES_PER_PAGE});
  const QJsonArray attendees = JsonList(answers, [&](const Row& answer) {
    return Merged(NameplateJson(call, answer.Text("user_id")),
                  {{"id", answer.Int("number")}, {"postStatus", answer.Int("status")}});
  });
  // An empty page returns the caller's own token, so a later request with it finds those who have
  // answered since.
  return PageJson(attendees, answers.isEmpty() ? call.Text("continuationToken") : answers.last().Text("number"));
}

}  // namespace

void AddReactionRoutes(Router& router) {
  router.Add("GET /Walls/{wallId}/Posts/{postId}/Replies", Who::Any, Replies);
  router.Add("GET /Walls/{wallId}/Posts/{postId}/Likes", Who::Any, Likes);
  router.Add("POST /Walls/{wallId}/Posts/{postId}/Likes", Who::Any, Like);
  router.Add("DELETE /Walls/{wallId}/Posts/{postId}/Likes", Who::Any, Unlike);
  router.Add("POST /Walls/{wallId}/Posts/{postId}/Reports", Who::Any, Report);
  router.Add("GET /Walls/{wallId}/Posts/{postId}/Status", Who::User, OwnStatus);
  router.Add("POST /Walls/{wallId}/Posts/{postId}/Status", Who::User, SetStatus);
  router.Add("GET /Walls/{wallId}/Posts/{postId}/StatusCounts", Who::User, StatusCounts);
  router.Add("GET /Walls/{wallId}/Posts/{postId}/Attendees", Who::User, Attendees);
}
