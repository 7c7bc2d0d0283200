/*
 * Finds, creates and moves walls and writes them as JSON. WallAt turns a point into a wall: it
 * describes the point, looks for a known place there, and creates a pin only if there is none.
 * PlaceColumns and PlaceOf convert between a Place and a row in opposite directions, so a new
 * field has to be added to both. RequireWall decides whether the caller may know of a wall, and
 * WallJson extends the short form of SimpleWallJson with activity, chats and community.
 */
#include "model/walls.h"

#include "base/secrets.h"
#include "model/chats.h"
#include "model/communities.h"

namespace {

constexpr double SAME_PLACE_METRES = 30;
// In milliseconds, like call.now, from which it is subtracted.
constexpr qint64 DAY = 24 * 3600 * 1000;
constexpr int BUSY_POSTS_A_DAY = 5;
// Sent to the app as wallStructure by number, so the order must stay.
enum Structure { COMMUNITY_HOME, BUILDING, PIN };

/// The app takes a coordinate of exactly 0 for a missing position.
double OffZero(double degrees) { return degrees == 0 ? 1e-7 : degrees; }

Database::Columns PlaceColumns(const Place& place) {
  // Creating and moving share this list, so a move overwrites all the place's fields, with empty
  // ones too. The points of interest are joined by line breaks, so none may contain one. A missing
  // building is stored as null, which no comparison in WallAt can match.
  return {{"latitude", OffZero(place.position.latitude)},
          {"longitude", OffZero(place.position.longitude)},
          {"name", place.name},
          {"address", place.address},
          {"suburb", place.suburb},
          {"city", place.city},
          {"state", place.state},
          {"country", place.country},
          {"pois", place.pois.join('\n')},
          {"building", place.building.isEmpty() ? QVariant() : place.building}};
}

/// The text, or with a number after it if another place has it in that column.
QString Unused(Call& call, const char* column, const QString& text) {
  // A column name cannot be bound as a value, so it is pasted in and must be a literal from the
  // code.
  const QString sql = QString("SELECT 1 FROM places WHERE %1 = ?").arg(column);
  QString unused = text;
  // The number is always added to the original text: if "Main St" and "Main St (2)" are taken, the
  // result is "Main St (3)".
  for (int number = 2; call.db.Any(sql, {unused}); ++number) unused = text + QString(" (%1)").arg(number);
  return unused;
}

Place Describe(Call& call, GeoPoint point) {
  // Without a describe function the place is just its point, and the coordinates as text then
  // serve as its address.
  Place place = call.world.describe ? call.world.describe(point) : Place{.position = point};
  if (place.address.isEmpty()) place.address = point.ToText();
  return place;
}

/// Different places have different names, or the app does not announce a moved chat, and different addresses, or
/// two pins would read alike.
Place DescribeNewPlace(Call& call, Place place) {
  // The address comes first, because a place without a name takes the address, already made
  // unique, as its name. That name is then checked against the other names.
  place.address = Unused(call, "address", place.address);
  place.name = Unused(call, "name", place.name.isEmpty() ? place.address : place.name);
  return place;
}

/// The nearest place within reach, or none.
Row NearestPlace(Call& call, GeoPoint point) {
  // The box only narrows the rows that the database returns; the exact distance below decides.
  const Filter near = Filter::Inside(GeoBox::Around(point, SAME_PLACE_METRES));
  Row nearest;
  // Starting at the limit rules out anything farther away. With places at 25, 12 and 20 metres,
  // the first is taken, the second replaces it and the third is skipped. Exactly 30 metres still
  // counts.
  double shortest = SAME_PLACE_METRES;
  for (const Row& wall : call.db.All("SELECT * FROM places WHERE " + near.sql, near.values)) {
    const double metres = point.MetresTo(wall.Position());
    if (metres > shortest) continue;
    shortest = metres;
    nearest = wall;
  }
  return nearest;
}

QJsonObject EpisodeJson(Call& call, const Row& episode) {
  return {{"id", episode.Id()},
          {"title", episode.Text("title")},
          {"startDate", TimeText(episode.Int("starts_at"))},
          {"endDate", TimeText(episode.Int("ends_at"))},
          {"byUserId", episode.Text("user_id")},
          {"imageUrl", call.Url(episode.Text("image"))},
          {"pinnedPostId", ""}};
}

int CategoryMask(Call& call, const QString& wallId) {
  const auto sql = "SELECT DISTINCT category FROM visible_posts WHERE viewer = ? AND wall_id = ? AND kind = 'post'";
  int mask = 0;
  // The categories are bits: posts of categories 1 and 128 give 129, and a wall without visible
  // posts gives 0.
  for (const QString& category : call.db.Texts(sql, {call.me, wallId})) mask |= category.toInt();
  return mask;
}

QJsonObject ActivityJson(Call& call, const QString& wallId) {
  // SQLite counts a true comparison as 1, so each sum is the number of matching rows. The time
  // limit is bound first because its question mark stands in the select list, ahead of the viewer
  // and the wall.
  const Row counts = call.db.One(
      "SELECT sum(kind = 'post') AS posts, sum(kind = 'post' AND created_at > ?) AS recent, "
      "sum(kind = 'event') AS events, sum(id IN (SELECT post_id FROM broadcasts)) AS live "
      "FROM visible_posts WHERE viewer = ? AND wall_id = ?",
      {call.now - DAY, call.me, wallId});
  // The inner "viewer" is the column of the outer row, so the friends are the caller's.
  const QStringList friends = call.db.Texts(
      "SELECT DISTINCT author_id FROM visible_posts WHERE viewer = ? AND wall_id = ? AND kind = 'post' "
      "AND author_id IN (SELECT other_id FROM friends WHERE user_id = viewer)",
      {call.me, wallId});
  // High activity means at least five visible posts in the last 24 hours; events and comments do
  // not count towards it.
  return {{"friendsPosts", !friends.isEmpty()},
          {"friends", QJsonArray::fromStringList(friends)},
          {"highActivity", counts.Int("recent") >= BUSY_POSTS_A_DAY},
          {"events", counts.Flag("events")},
          {"containsLive", counts.Flag("live")},
          {"postsCount", QString::number(counts.Int("posts"))}};
}

}  // namespace

QString CreateWall(Call& call, const char* kind, const Place& place, const QString& id) {
  // A given id lets a wall share the id of another record, as a chat's wall does: RequireWall
  // looks the chat up by the wall's id.
  const QString wallId = id.isEmpty() ? NewId() : id;
  call.db.Insert("walls", PlaceColumns(place) + Database::Columns{{"id", wallId}, {"kind", kind}});
  return wallId;
}

void MoveWall(Call& call, const QString& id, const Place& place) { call.db.Update("walls", id, PlaceColumns(place)); }

Row RequireWall(Call& call, const QString& id) {
  // The wall of a chat or a hidden community that the caller is not in is answered word for word as one that does
  // not exist, so that an id cannot be tested.
  const Row wall = call.db.One("SELECT * FROM walls WHERE id = ?", {id});
  // The missing row is tested first, as the other tests read from it. Only the kinds "chat" and
  // "home" are restricted; other walls are open to every caller.
  if (!wall || (wall.Text("kind") == "chat" && !FindChat(call, id)) ||
      (wall.Text("kind") == "home" && !IsKnown(call, CommunityOfWall(call, id)))) {
    throw NotFound("No such wall");
  }
  return wall;
}

Row WallAt(Call& call, GeoPoint point) {
  const Place spot = Describe(call, point);
  // Where the building is known, only that building's place will do, and a neighbour within 30
  // metres is not considered. Otherwise the nearest place is taken.
  const Row known = spot.building.isEmpty() ? NearestPlace(call, point)
                                            : call.db.One("SELECT * FROM places WHERE building = ?", {spot.building});
  // The new wall is read back from the database, so that both branches return a full row.
  return known ? known : RequireWall(call, CreateWall(call, "pin", DescribeNewPlace(call, spot)));
}

Place PlaceOf(const Row& wall) {
  // Skipping empty parts makes an empty pois column an empty list and not a list with one blank
  // entry.
  return {.position = wall.Position(),
          .name = wall.Text("name"),
          .address = wall.Text("address"),
          .suburb = wall.Text("suburb"),
          .city = wall.Text("city"),
          .state = wall.Text("state"),
          .country = wall.Text("country"),
          .pois = wall.Text("pois").split('\n', Qt::SkipEmptyParts),
          .building = wall.Text("building")};
}

// The result depends on the caller through the categories, which cover only the posts that they
// may see. Several queries run for each wall, which is why PostWriter keeps the result.
QJsonObject SimpleWallJson(Call& call, const Row& wall) {
  const QString id = wall.Id();
  const QString kind = wall.Text("kind");
  const Place place = PlaceOf(wall);
  const QList<Row> episodes = call.db.All("SELECT * FROM episodes WHERE wall_id = ? ORDER BY starts_at DESC", {id});
  const QStringList allowedUsers = call.db.Texts("SELECT user_id FROM allowed_users WHERE wall_id = ?", {id});
  return {{"id", id},
          {"name", place.name},
          {"address", place.address},
          {"suburb", place.suburb},
          {"city", place.city},
          {"state", place.state},
          {"country", place.country},
          {"type", 0},
          {"wallStructure", kind == "home" ? COMMUNITY_HOME : (kind == "building" ? BUILDING : PIN)},
          {"indicatorPosition", place.position.ToJson()},
          {"allowedUsers", QJsonArray::fromStringList(allowedUsers)},
          {"pois", QJsonArray::fromStringList(place.pois)},
          {"episodes", JsonList(episodes, [&](const Row& episode) { return EpisodeJson(call, episode); })},
          {"isRestricted", wall.Flag("is_restricted")},
          {"hasEpisodes", !episodes.isEmpty()},
          {"categories", CategoryMask(call, id)}};
}

QJsonObject WallJson(Call& call, const Row& wall) {
  QJsonObject json = Merged(SimpleWallJson(call, wall), ActivityJson(call, wall.Id()));
  // The text alone makes a landmark; an image without it does not.
  json["isLandmark"] = wall.Has("landmark_text");
  json["customIndicatorText"] = wall.Text("landmark_text");
  json["customIndicatorImage"] = call.Url(wall.Text("landmark_image"));
  json["conversations"] = ChatsJson(call, {"place_id = ?", {wall.Id()}});
  if (const Row community = CommunityOfWall(call, wall.Id())) {
    json["community"] = CommunityJson(call, community);
    // The stored privacy is the index: 0 is Hidden, 1 Private and 2 Public. Any other number makes
    // at() throw.
    json["communityHomePrivacy"] = std::array{"Hidden", "Private", "Public"}.at(community.Int("privacy"));
  }
  return json;
}
