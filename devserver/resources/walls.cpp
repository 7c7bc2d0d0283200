/*
 * Answers the requests about walls: the pins of a map area, one wall with its community or
 * experience type, and the caller's favourites. The handlers read what they need from the Call,
 * fetch rows from the database and turn them into JSON. Both lists of walls go through one query
 * and differ only in the Filter they pass to it.
 */
#include "model/walls.h"

#include "model/communities.h"
#include "model/posts.h"
#include "resources/routes.h"

namespace {

// The filter's text becomes part of the statement, so it may use the alias `w`, and its values
// must stand in the order of its `?` marks.
QJsonArray WallsJson(Call& call, const Filter& filter) {
  const QList<Row> walls = call.db.All("SELECT * FROM walls w WHERE " + filter.sql + " ORDER BY name", filter.values);
  return JsonList(walls, [&](const Row& wall) { return WallJson(call, wall); });
}

// A wall earns a pin by a landmark text, by a post, event or broadcast that the caller can see, by
// being a chat the caller joined, or by being the home of a community that is not hidden or has
// the caller as a member. A new condition must put its value at the matching place in the list of
// four.
Filter WorthAPin(Call& call) {
  return {
      "landmark_text IS NOT NULL "
      "OR EXISTS (SELECT 1 FROM visible_posts p WHERE viewer = ? AND p.wall_id = w.id "
      "  AND (p.kind IN ('post', 'event') OR p.id IN (SELECT post_id FROM broadcasts))) "
      "OR id IN (SELECT place_id FROM joined_chats WHERE viewer = ?) "
      "OR id IN (SELECT home_id FROM communities c "
      "  WHERE privacy != ? OR c.id IN (SELECT community_id FROM members WHERE user_id = ?))",
      {call.me, call.me, int(HIDDEN_COMMUNITY), call.me}};
}

QJsonObject ExperienceJson(Call& call, const Row& post) {
  const Row community = CommunityOfWall(call, post.Text("wall_id"));
  const Row type = RequireExperienceType(call, community, post.Text("experience_type_id"));
  // A post has one visibility, so at most one of the two lists is filled: a post for circles has
  // its targets under `VisibilityCircles` and an empty `VisibilityMembers`.
  const auto audience = [&](Visibility visibility) {
    if (post.Int("visibility") != visibility) return QJsonArray();
    return QJsonArray::fromStringList(
        call.db.Texts("SELECT target_id FROM post_audience WHERE post_id = ?", {post.Id()}));
  };
  return {{"Category", post.Int("category")},
          {"CommunityExperienceTypeIcon", type.Text("icon")},
          {"CommunityExperienceTypeId", type.Id()},
          {"CommunityExperienceTypeTitle", type.Text("title")},
          {"CommunityId", community.Id()},
          {"CommunityColor", community.Text("color")},
          {"ContinuationToken", TokenOf(post)},
          {"ExperienceDateTime", TimeText(post.Int("happens_at"))},
          {"id", post.Id()},
          {"ParentId", post.Text("wall_id")},
          {"Location", post.Position().ToJson()},
          {"VisibilityCircles", audience(FOR_CIRCLES)},
          {"VisibilityMembers", audience(FOR_LISTED_MEMBERS)}};
}

QJsonArray Pins(Call& call) {
  const Filter area = Filter::Inside(call.Area());
  // This flag wins over `expandCommunities`, because the function returns before looking at it.
  if (call.Flag("includeCustomIndicatorImagesOnly")) return WallsJson(call, area & Filter{"landmark_text IS NOT NULL"});
  QJsonArray pins = WallsJson(call, area & WorthAPin(call));
  if (!call.Flag("expandCommunities")) return pins;
  // Experiences come as extra pins and replace nothing: a wall that has a pin of its own and two
  // experiences appears three times, twice with an `experience` field.
  for (const Row& post : FindPosts(call, area & Filter{"experience_type_id IS NOT NULL"})) {
    const Row home = RequireWall(call, post.Text("wall_id"));
    pins.append(Merged(WallJson(call, home), {{"experience", ExperienceJson(call, post)}}));
  }
  return pins;
}

Row NamedWall(Call& call) { return RequireWall(call, call.Text("wallId")); }

Row CommunityAtWall(Call& call) {
  // The path may carry the community's own id or that of its home wall, so one value is compared
  // with both columns.
  const Row community = call.db.One("SELECT * FROM communities WHERE ? IN (id, home_id)", {call.Text("wallId")});
  return RequireKnown(call, community);
}

QJsonObject ExperienceType(Call& call) {
  return ExperienceTypeJson(call, RequireExperienceType(call, CommunityAtWall(call), call.Text("experienceTypeId")));
}

/// A favourite whose hidden community the caller has since left is no longer shown.
QJsonArray Favorites(Call& call) {
  // This only filters the answer. The favourite's row stays, so the wall shows up again once the
  // caller is back in the community.
  return WallsJson(call, {"kind != 'chat' AND id IN (SELECT wall_id FROM favorites WHERE user_id = ?) "
                          "AND id NOT IN (SELECT home_id FROM communities c WHERE privacy = ? "
                          "  AND c.id NOT IN (SELECT community_id FROM members WHERE user_id = ?))",
                          {call.me, int(HIDDEN_COMMUNITY), call.me}});
}

void AddFavorite(Call& call) {
  // The wall is looked up first, and the id stored is the one in its row.
  call.db.Run("INSERT OR IGNORE INTO favorites VALUES (?, ?)", {call.me, NamedWall(call).Id()});
}

void RemoveFavorite(Call& call) {
  // The id is used as it came, without looking up the wall, and a favourite that does not exist
  // simply matches no row.
  call.db.Run("DELETE FROM favorites WHERE user_id = ? AND wall_id = ?", {call.me, call.Text("wallId")});
}

}  // namespace

void AddWallRoutes(Router& router) {
  router.Add("GET /Pins", Who::Any, Pins);
  router.Add("GET /Walls", Who::Any, [](Call& call) { return WallJson(call, WallAt(call, *call.Point("point"))); });
  router.Add("GET /Walls/{wallId}", Who::Any, [](Call& call) { return WallJson(call, NamedWall(call)); });
  router.Add("GET /Walls/{wallId}/Community", Who::Any,
             [](Call& call) { return CommunityJson(call, CommunityAtWall(call)); });
  router.Add("GET /Walls/{wallId}/ExperienceType", Who::Any, ExperienceType);
  router.Add("GET /Me/Favorites", Who::Any, Favorites);
  router.Add("POST /Me/Favorites/{wallId}", Who::Any, AddFavorite);
  router.Add("DELETE /Me/Favorites/{wallId}", Who::Any, RemoveFavorite);
}
