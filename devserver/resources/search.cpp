/*
 * Searches places, users and hashtags, and lets users follow hashtags. Places and users are loaded
 * from the database and matched in C++ without regard to case, while hashtags are matched in SQL
 * once NormalHashtag has shaped the term. Hashtags serves both the search and the trending list.
 * Follow and Unfollow share Following, which checks the hashtag and supplies the values for their
 * statements.
 */
#include "model/posts.h"
#include "model/users.h"
#include "model/walls.h"
#include "resources/routes.h"

namespace {

constexpr int MOST_RESULTS = 30;
constexpr int MOST_TRENDING = 10;
constexpr double PLACE_RADIUS_METRES = 60;

QJsonObject PlaceJson(const Place& place, GeoPoint centre) {
  const GeoBox box = GeoBox::Around(place.position, PLACE_RADIUS_METRES);
  return {{"location", place.position.ToJson()},
          {"name", place.name},
          {"address", place.address},
          {"distance", centre.MetresTo(place.position)},
          {"boundingBoxTopLeft", GeoPoint{box.north, box.west}.ToJson()},
          {"boundingBoxBottonRight", GeoPoint{box.south, box.east}.ToJson()},
          {"highlightable", true}};
}

QJsonArray SearchPlaces(Call& call) {
  const GeoPoint centre = GeoPoint::Parse(call.Text("centerPointLatitude") + ',' + call.Text("centerPointLongitude"));
  const QString term = call.Text("searchTerm", Limit::SEARCH).trimmed();
  QList<Place> found;
  // A place that is not a building is searched only if something has been posted there.
  for (const Row& wall :
       call.db.All("SELECT * FROM places WHERE kind = 'building' OR id IN (SELECT wall_id FROM posts)")) {
    const Place place = PlaceOf(wall);
    const QStringList texts = place.pois + QStringList{place.name, place.address, place.suburb, place.city};
    // The line breaks keep a term from matching across two fields: with "Cafe" and "Nord", "fen"
    // finds nothing. An empty term is contained in every text, so the search then gives the
    // nearest places.
    if (texts.join('\n').contains(term, Qt::CaseInsensitive)) found.append(place);
  }
  // Sorting must come before the cut to 30, or nearer places could be lost.
  std::sort(found.begin(), found.end(),
            [&](const Place& a, const Place& b) { return centre.MetresTo(a.position) < centre.MetresTo(b.position); });
  return JsonList(found.mid(0, MOST_RESULTS), [&](const Place& place) { return PlaceJson(place, centre); });
}

QJsonArray SearchUsers(Call& call) {
  // Removes the @, so "@anna" finds the handle "anna".
  const QString term = call.Text("name", Limit::SEARCH).trimmed().remove('@');
  // SQLite folds the case of ASCII letters only, so the names are compared here.
  QJsonArray ids;
  for (const Row& user : call.db.All("SELECT id, name || ' ' || handle AS names FROM accounts")) {
    if (user.Text("names").contains(term, Qt::CaseInsensitive)) ids.append(user.Id());
  }
  // The ids travel as one JSON array, so the statement has a single placeholder however many users
  // match. Users who have blocked the caller are left out; those whom the caller has blocked are
  // not.
  return ProfilesJson(call, {"id IN (SELECT value FROM json_each(?)) "
                             "AND id NOT IN (SELECT user_id FROM blocks WHERE other_id = ?)",
                             {QString(WriteJson(ids)), call.me}});
}

/// The hashtags that contain `term`: the exact match first, then the most used.
QJsonArray Hashtags(Call& call, const QString& term, int limit) {
  // Counts only posts that the caller can see, so two users may get different numbers. For "art",
  // the hashtag "art" with 2 uses comes before "party" with 9. Equal counts are ordered by name.
  const QList<Row> hashtags = call.db.All(
      "SELECT hashtag, count(*) AS uses FROM post_hashtags h JOIN visible_posts p ON p.id = h.post_id "
      "WHERE viewer = ? AND kind = 'post' AND instr(hashtag, ?) "
      "GROUP BY hashtag ORDER BY hashtag = ? DESC, uses DESC, hashtag LIMIT ?",
      {call.me, term, term, limit});
  const QStringList followed = call.db.Texts("SELECT hashtag FROM followed_hashtags WHERE user_id = ?", {call.me});
  return JsonList(hashtags, [&](const Row& row) {
    const QString hashtag = row.Text("hashtag");
    return QJsonObject{
        {"hashtagText", hashtag}, {"isFollowed", followed.contains(hashtag)}, {"count", row.Int("uses")}};
  });
}

QJsonArray SearchHashtags(Call& call) {
  return Hashtags(call, NormalHashtag(call.Text("hashtag", Limit::SEARCH)), MOST_RESULTS);
}

// The order, hashtag and then user, has to fit the placeholders in both Follow and Unfollow.
QVariantList Following(Call& call) {
  const QString hashtag = NormalHashtag(call.Text("hashtag", Limit::SEARCH));
  if (hashtag.isEmpty()) throw BadRequest("Invalid hashtag");
  return {hashtag, call.me};
}

// Following a hashtag twice leaves one row and is no error, provided the table's key covers both
// values.
void Follow(Call& call) { call.db.Run("INSERT OR IGNORE INTO followed_hashtags VALUES (?, ?)", Following(call)); }

void Unfollow(Call& call) {
  call.db.Run("DELETE FROM followed_hashtags WHERE hashtag = ? AND user_id = ?", Following(call));
}

}  // namespace

void AddSearchRoutes(Router& router) {
  router.Add("GET /Search/Places", Who::Any, SearchPlaces);
  router.Add("GET /Search/Users", Who::Any, SearchUsers);
  router.Add("GET /Search/Hashtags", Who::Any, SearchHashtags);
  router.Add("GET /Hashtags/Trending", Who::Any, [](Call& call) { return Hashtags(call, "", MOST_TRENDING); });
  router.Add("POST /Hashtags/Follow", Who::User, Follow);
  router.Add("DELETE /Hashtags/Follow", Who::User, Unfollow);
}
