/*
 * Creates posts, chat messages, broadcasts, experiences and comments, deletes them, and ends
 * broadcasts. Publish checks the wall and the caller's role, stores the row through InsertPost and
 * then adds what this post needs: an audience, a broadcast record or the data of an experience.
 * Answer uses the same insert for comments. Both finish with Announce, which has to come last
 * because it reads back what the earlier steps stored.
 */
#include <QRandomGenerator>

#include "base/secrets.h"
#include "model/communities.h"
#include "model/post_news.h"
#include "model/posts.h"
#include "model/users.h"
#include "model/walls.h"
#include "resources/routes.h"

namespace {

constexpr qint64 POSITIONS_PER_MILLISECOND = 1000;

/// Where a new post goes.
struct Destination {
  // Not owned: it must point to text that lives until the insert is done. The callers pass string
  // literals.
  const char* kind;
  QString wallId;
  GeoPoint location;
  // Left empty for a post that starts a thread, which InsertPost then makes its own root.
  Row parent;
};

// Gives posts a growing position, with room for 1000 in each millisecond. At time 5 the range
// starts at 5000: if the highest position below 6000 is 4200, the result is 5000; if it is 5000,
// the result is 5001. The upper limit keeps posts with later positions from pulling this one
// forward.
qint64 NextPosition(Call& call) {
  const qint64 first = call.now * POSITIONS_PER_MILLISECOND;
  const auto sql = "SELECT max(position) FROM posts WHERE position < ?";
  return std::max(first, call.db.Number(sql, {first + POSITIONS_PER_MILLISECOND}) + 1);
}

void Attach(Call& call, const QString& postId, const QStringList& attachmentIds) {
  for (const QString& id : attachmentIds) {
    const auto sql = "INSERT INTO post_attachments SELECT ?, id FROM attachments WHERE id = ? AND user_id = ?";
    // The insert copies its row from attachments, so an unknown id and one uploaded by another
    // user both add nothing and are refused alike.
    if (!call.db.Run(sql, {postId, id, call.me})) throw BadRequest("No such attachment");
  }
}

QString InsertPost(Call& call, const Fields& body, const Destination& to) {
  const QString id = NewId();
  const std::optional<GeoPoint> geoTag = body.Point("geoPointTag");
  // Posts of a thread share one root_id: a first post uses its own id, an answer takes over that
  // of its parent. The category is raised to GENERAL_CATEGORY if lower, as 0 would share no bit
  // with any mask in OfCategory. A geotag in the body wins over the destination's location, and
  // is_geotagged records which was used.
  call.db.Insert("posts", {{"id", id},
                           {"position", NextPosition(call)},
                           {"kind", to.kind},
                           {"wall_id", to.wallId},
                           {"author_id", call.me},
                           {"parent_id", to.parent ? to.parent.Id() : QVariant()},
                           {"root_id", to.parent ? to.parent.Text("root_id") : id},
                           {"created_at", call.now},
                           {"text", body.Text("text", Limit::POST_TEXT)},
                           {"category", std::max<int>(body.Number("category", 255), GENERAL_CATEGORY)},
                           {"checkin", body.Flag("checkin")},
                           {"friends_only", body.Number("privacyOptions", 1)},
                           {"latitude", geoTag.value_or(to.location).latitude},
                           {"longitude", geoTag.value_or(to.location).longitude},
                           {"is_geotagged", geoTag.has_value()}});
  Attach(call, id, body.Texts("attchmentIds"));
  // Hashtag lists and searches read post_hashtags and not the text, so a hashtag left out here
  // could not be found.
  for (const QString& hashtag : HashtagsIn(body.Text("text", Limit::POST_TEXT))) {
    call.db.Run("INSERT INTO post_hashtags VALUES (?, ?)", {hashtag, id});
  }
  return id;
}

void SetAudience(Call& call, const Fields& body, const Row& community, const QString& postId) {
  const int visibility = body.Number("visibility", FOR_CIRCLES);
  call.db.Update("posts", postId, {{"visibility", visibility}});
  // Relies on the order of the constants: a visibility below FOR_LISTED_MEMBERS needs no list of
  // targets.
  if (visibility < FOR_LISTED_MEMBERS) return;
  const bool circles = visibility == FOR_CIRCLES;
  const auto sql =
      circles ? "INSERT INTO post_audience SELECT ?, id FROM circles WHERE community_id = ? AND id = ?"
              : "INSERT INTO post_audience SELECT ?, user_id FROM members WHERE community_id = ? AND user_id = ?";
  for (const QString& target : body.Texts(circles ? "visibilityCircles" : "visibilityMembers")) {
    // Both statements select from the community's own rows, so a circle or member from elsewhere
    // inserts nothing and the count is 0.
    if (!call.db.Run(sql, {postId, community.Id(), target})) throw BadRequest("The audience is not of this community");
  }
}

void MakeExperience(Call& call, const Fields& body, const Row& community, const QString& postId) {
  // Stricter than Publish, which asks only for a member. The community row is empty when the wall
  // belongs to none, and OrThrow turns that into an error.
  RequireRole(call, community.OrThrow(BadRequest("An experience needs a community")), Role::Admin);
  const Row type = RequireExperienceType(call, community, body.Text("experienceTypeId"));
  // A text without a zone offset is read as local time.
  const QDateTime time = QDateTime::fromString(body.Text("experienceDateTime"), Qt::ISODate);
  if (!time.isValid()) throw BadRequest("Invalid date");
  call.db.Update("posts", postId, {{"experience_type_id", type.Id()}, {"happens_at", time.toMSecsSinceEpoch()}});
}

void StartBroadcast(Call& call, const QString& postId) {
  if (!LoadUser(call, call.me).Flag("live_enabled")) throw Forbidden("Live video is switched off");
  // The relay numbers viewers from 1, far below any host.
  const quint32 uid = QRandomGenerator::global()->bounded(1u << 30, 1u << 31);
  call.db.Run("INSERT INTO broadcasts (post_id, host_uid, host_token, viewer_token) VALUES (?, ?, ?, ?)",
              {postId, uid, NewToken(), NewToken()});
}

Row WritableWall(Call& call) {
  const QString id = call.Text("wallId");
  // NO_ID in the path means that the client names a point instead of a wall, and the wall is
  // looked up there.
  const Row wall = id == NO_ID ? WallAt(call, GeoPoint::Parse(call.Text("point"))) : RequireWall(call, id);
  const auto allowed = "SELECT 1 FROM allowed_users WHERE wall_id = ? AND user_id = ?";
  if (wall.Flag("is_restricted") && !call.db.Any(allowed, {wall.Id(), call.me}))
    throw Forbidden("This wall is restricted");
  return wall;
}

QJsonObject Announce(Call& call, const QString& postId) {
  // The row is read only now because SetAudience and MakeExperience update it after the insert. An
  // earlier copy would lack their values.
  const Row post = RequirePost(call, postId);
  AnnouncePost(call, post);
  return PostJson(call, post);
}

QJsonObject Publish(Call& call) {
  const Fields body = call.Body();
  const Row wall = WritableWall(call);
  const Row community = CommunityOfWall(call, wall.Id());
  if (community) RequireRole(call, community, Role::Member);
  const bool inChat = wall.Text("kind") == "chat";
  const bool isLive = body.Flag("isLiveBroadcast");
  if (inChat && isLive) throw BadRequest("A chat cannot hold a broadcast");

  const GeoPoint point = call.Point("point").value_or(GeoPoint());
  // Latitude and longitude both 0 count as no position, and the post takes that of the wall. A
  // point such as 0, 13.4 is kept.
  const GeoPoint location = point.latitude == 0 && point.longitude == 0 ? wall.Position() : point;
  // The kind decides where the post is listed: WallPosts takes "post" and "message", Feed only
  // "post", while a "broadcast" is found through LivePosts.
  const QString id =
      InsertPost(call, body, {inChat ? "message" : (isLive ? "broadcast" : "post"), wall.Id(), location});
  if (community) SetAudience(call, body, community, id);
  // A broadcast wins over an experience when the body asks for both. The experience category
  // without a type id leaves an ordinary post.
  if (isLive) {
    StartBroadcast(call, id);
  } else if (body.Number("category", 255) == EXPERIENCE_CATEGORY && !body.Text("experienceTypeId").isEmpty()) {
    MakeExperience(call, body, community, id);
  }
  return Announce(call, id);
}

QJsonObject Answer(Call& call) {
  Row parent = RequirePost(call, call.Text("postId"));
  // Threads are two deep: an answer to a reply joins the replies of its comment.
  if (parent.Has("parent_id") && parent.Text("parent_id") != parent.Text("root_id")) {
    // Say post 1 has comment 2, and comment 2 has reply 3. Reply 3 has parent 2 but root 1, so an
    // answer to it is stored under comment 2. For comment 2 itself parent and root are both 1, so
    // an answer stays under it.
    parent = RequirePost(call, parent.Text("parent_id"));
  }
  // Wall and position come from the parent, not from the path.
  return Announce(call, InsertPost(call, call.Body(), {"comment", parent.Text("wall_id"), parent.Position(), parent}));
}

// Allows the author, the author of the comment that a reply belongs to, and admins of the wall's
// community. Having written the top post gives no right over its comments, as the query accepts
// only a parent of kind 'comment'.
bool MayDelete(Call& call, const Row& post) {
  const auto ownComment = "SELECT 1 FROM posts WHERE id = ? AND kind = 'comment' AND author_id = ?";
  if (post.Text("author_id") == call.me || call.db.Any(ownComment, {post.Text("parent_id"), call.me})) return true;
  const Row community = CommunityOfWall(call, post.Text("wall_id"));
  return community && RoleOf(call, community, call.me) == Role::Admin;
}

void DeletePost(Call& call) {
  const Row post = RequirePost(call, call.Text("postId"));
  if (!MayDelete(call, post)) throw Forbidden("This post is not yours to delete");
  call.db.Run("DELETE FROM posts WHERE id = ?", {post.Id()});
}

void EndBroadcast(Call& call) {
  const Row post = RequirePost(call, call.Text("postId"));
  if (post.Text("author_id") != call.me) throw Forbidden("Only the host may end a broadcast");
  if (post.Text("kind") != "broadcast") throw BadRequest("This post is not a broadcast");
  // The post itself stays. Ending a broadcast twice is no error, since the second delete finds no
  // row.
  call.db.Run("DELETE FROM broadcasts WHERE post_id = ?", {post.Id()});
}

}  // namespace

void AddPublishingRoutes(Router& router) {
  router.Add("POST /Walls/{wallId}/Posts", Who::User, Publish);
  router.Add("POST /Walls/{wallId}/Posts/{postId}/Replies", Who::User, Answer);
  router.Add("DELETE /Walls/{wallId}/Posts/{postId}", Who::User, DeletePost);
  router.Add("PATCH /Walls/{wallId}/Posts/{postId}/Live", Who::User, EndBroadcast);
}
