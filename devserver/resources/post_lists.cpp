/*
 * Answers requests for lists of posts: by wall, area, distance, friendship, author or hashtag.
 * Small functions turn the call's parameters into Filter objects, each an SQL condition with its
 * bound values; a handler joins them with & and passes the result to a paging function or to
 * FindPosts. Where an optional parameter is unset, its function returns ANYTHING, whose condition
 * is always true, so handlers can chain filters without testing for them. OpenBoard is the
 * exception to plain reading, as it also clears the caller's unread count.
 */
#include "model/paging.h"
#include "model/posts.h"
#include "model/users.h"
#include "model/walls.h"
#include "resources/routes.h"

namespace {

constexpr double NEARBY_METRES = 25'000;
const Filter ANYTHING{"1"};
const Filter ORDINARY{"kind = 'post'"};

Filter OnWall(Call& call) { return {"wall_id = ?", {RequireWall(call, call.Text("wallId")).Id()}}; }

Filter OfCategory(Call& call) {
  const int mask = call.Number("category", 255);
  // Mask 0 means no restriction, since `category & 0` would match no post at all. Mask 6 finds
  // categories 2 and 4, which share a bit with it, but not category 1.
  return mask == 0 ? ANYTHING : Filter{"category & ?", {mask}};
}

/// The feed asks for everything with the mask that leaves general posts out.
Filter OfFeedCategory(Call& call) {
  return call.Number("category", 255) == SPECIAL_CATEGORIES ? ANYTHING : OfCategory(call);
}

Filter OfEpisode(Call& call) {
  // An episode is a span of time, not a link stored on its posts. It must belong to the wall in
  // the path, so an id from another wall ends as not found.
  if (call.Text("episodeId").isEmpty()) return ANYTHING;
  const auto sql = "SELECT * FROM episodes WHERE id = ? AND wall_id = ?";
  const Row episode =
      call.db.One(sql, {call.Text("episodeId"), call.Text("wallId")}).OrThrow(NotFound("No such episode"));
  // BETWEEN includes both ends: for an episode from 100 to 200, a post created at 200 still
  // belongs to it.
  return {"created_at BETWEEN ? AND ?", {episode.Int("starts_at"), episode.Int("ends_at")}};
}

Filter OfExperienceType(Call& call) {
  const QString id = call.Text("experienceTypeId");
  return id.isEmpty() ? ANYTHING : Filter{"experience_type_id = ?", {id}};
}

/// The posts of a wall or the messages of a chat, which count as read from now on.
Filter OpenBoard(Call& call) {
  const Filter board = OnWall(call) & Filter{"kind IN ('post', 'message')"};
  // The wall id doubles as the chat id, so where the caller has no membership row nothing changes.
  // OnWall has run by now, and if it throws, the messages stay unread.
  call.db.Run("UPDATE chat_members SET unread = 0 WHERE chat_id = ? AND user_id = ? AND unread > 0",
              {call.Text("wallId"), call.me});
  return board;
}

Filter Nearby(Call& call) {
  const Row user = LoadUser(call, call.me);
  // A user without a stored position gets ordinary posts with no limit on distance, rather than an
  // empty list.
  return user.Has("latitude") ? ORDINARY & Filter::Inside(GeoBox::Around(user.Position(), NEARBY_METRES)) : ORDINARY;
}

Filter ByUser(Call& call) {
  const QString id = call.Text("userId");
  return ORDINARY & Filter{"author_id = ?", {id == call.me ? id : RequireAccount(call, id).Id()}};
}

Filter WithHashtag(Call& call) {
  const QString hashtag = NormalHashtag(call.Text("hashtag", Limit::SEARCH));
  return ORDINARY & Filter{"id IN (SELECT post_id FROM post_hashtags WHERE hashtag = ?)", {hashtag}};
}

QJsonObject WallPosts(Call& call) {
  // C++ does not fix the order in which the operands of & are evaluated, so none of these filters
  // may depend on another having run first.
  return PageByTime(call, OpenBoard(call) & OfCategory(call) & OfEpisode(call) & OfExperienceType(call));
}

QJsonObject Feed(Call& call) { return PageByTime(call, OnWall(call) & ORDINARY & OfFeedCategory(call)); }

QJsonObject LivePosts(Call& call) {
  // A post is live as long as it has a row in broadcasts. StartBroadcast adds that row and
  // EndBroadcast deletes it, which takes the post off this list without deleting the post.
  return PageByTime(call, OnWall(call) & Filter{"id IN (SELECT post_id FROM broadcasts)"});
}

QJsonArray Events(Call& call) {
  return PostsJson(call, FindPosts(call, OnWall(call) & Filter{"kind = 'event'"}, "happens_at"));
}

QJsonObject AreaPosts(Call& call) {
  return PageByTime(call, ORDINARY & Filter::Inside(call.Area()) & OfFeedCategory(call));
}

QJsonObject FriendsPosts(Call& call) {
  // `viewer` is not bound here: it has to be a column of the query that takes in this filter, as
  // it is in visible_posts.
  return PageByTime(call, ORDINARY & Filter{"author_id IN (SELECT other_id FROM friends WHERE user_id = viewer)"});
}

QJsonObject Highlights(Call& call) {
  if (!call.Text("userId").isEmpty()) return PageByTime(call, ByUser(call));
  const Filter circle{"author_id = viewer OR author_id IN (SELECT other_id FROM friends WHERE user_id = viewer)"};
  return PageByTime(call, ORDINARY & circle);
}

QJsonObject HashtagPosts(Call& call) {
  const QString token = call.Text("continuationToken");
  // The token tells two lists apart on one route: without a token, or with a rank token, the posts
  // come by likes; with another token they come by time.
  if (token.isEmpty() || IsRankToken(token)) return PageByLikes(call, WithHashtag(call));
  // "all" asks for the start of the list by time. It is no position, so it is removed before
  // PageByTime looks for one.
  if (token == "all") call.parameters.remove("continuationToken");
  const QJsonObject page = PageByTime(call, WithHashtag(call));
  // An empty page hands back the token it was asked with. A blank one would send the next request
  // to the list by likes.
  return page["data"].toArray().isEmpty() ? PageJson({}, token) : page;
}

QJsonArray AllHashtagPosts(Call& call) { return PostsJson(call, FindPosts(call, WithHashtag(call))); }

}  // namespace

void AddPostListRoutes(Router& router) {
  router.Add("GET /Walls/{wallId}/Posts", Who::Any, WallPosts);
  // Marks the chat as read too, as it goes through OpenBoard, but takes no category, episode or
  // experience filter.
  router.Add("GET /Walls/{wallId}/PostsAround", Who::Any, [](Call& call) { return PageAround(call, OpenBoard(call)); });
  router.Add("GET /Walls/{wallId}/Feed", Who::Any, Feed);
  router.Add("GET /Walls/{wallId}/LivePosts", Who::Any, LivePosts);
  router.Add("GET /Walls/{wallId}/Events", Who::Any, Events);
  router.Add("GET /Area/Posts", Who::Any, AreaPosts);
  router.Add("GET /Nearby/Posts", Who::Any, [](Call& call) { return PageByTime(call, Nearby(call)); });
  router.Add("GET /Nearby/TopPosts", Who::Any, [](Call& call) { return PageByLikes(call, Nearby(call)); });
  router.Add("GET /Me/Friends/Posts", Who::Any, FriendsPosts);
  router.Add("GET /Users/{userId}/Posts", Who::Any, [](Call& call) { return PageByTime(call, ByUser(call)); });
  router.Add("GET /Highlights", Who::Any, Highlights);
  router.Add("GET /Hashtags/Posts", Who::Any, HashtagPosts);
  router.Add("GET /Hashtags/AllPosts", Who::Any, AllHashtagPosts);
}
