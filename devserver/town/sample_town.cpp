#include "town/sample_town.h"

#include <QUuid>

#include "art/avatars.h"
#include "base/database.h"
#include "model/posts.h"
#include "tiles/city_plan.h"
#include "tiles/place_names.h"
#include "tiles/tile_store.h"
#include "tiles/world.h"
#include "town/town.h"

namespace {

constexpr auto LINK_HOST = "https://tirvo.example";
constexpr auto BUSIEST_PLACE = "Corner Cup";
constexpr auto LIVE_PLACE = "The Velvet Anchor";

void SeedNews(Town& town) {
  const QJsonObject news = ReadTownFile("news");
  QJsonObject announcements = news["announcements"].toObject();
  QJsonArray callouts;
  for (QJsonObject callout : Records(announcements["callouts"])) {
    for (const char* key : {"countdownStartUtc", "countdownEndUtc"}) {
      callout[key] = town.When(callout[key].toString()).toString(Qt::ISODateWithMs);
    }
    callouts << callout;
  }
  announcements["callouts"] = callouts;
  town.seeder.SetAnnouncements(announcements);

  QJsonObject leaderboard = news["leaderboard"].toObject();
  leaderboard["lastUpdate"] = town.When(leaderboard["lastUpdate"].toString()).toString(Qt::ISODateWithMs);
  town.seeder.SetLeaderboard(leaderboard);
}

/// Leaves the inboxes as people who look in daily would have them.
void TidyInboxes(Town& town) {
  Database& db = town.seeder.Db();
  db.Run("DELETE FROM notifications WHERE created_at < ?", {town.When("2d").toMSecsSinceEpoch()});
  db.Run("UPDATE notifications SET unread = 0 WHERE created_at < ?", {town.When("55m").toMSecsSinceEpoch()});
}

void Seed(Seeder& seeder) {
  Town town(seeder);
  for (const auto step : {SeedPeople, SeedPlaces, SeedChats, SeedCommunities, SeedNews, TidyInboxes}) step(town);
}

}  // namespace

World SampleTown(const QString& dataDir) {
  return {.seed = Seed,
          .drawTile = [tiles = TileStore(dataDir + "/tiles")](int zoom, int x, int y) { return tiles.Png(zoom, x, y); },
          .drawDefaultAvatar = DefaultProfilePicture,
          .describe = DescribeSpot};
}

Place DescribeSpot(GeoPoint position) {
  // The map ends short of the poles.
  const QPointF point = ToPlan({std::clamp(position.latitude, -85.0, 85.0), position.longitude});
  Place place{.position = position,
              .address = StreetAddress(point),
              .suburb = DistrictAt(point),
              .city = TOWN_NAME,
              .state = "New York",
              .country = "United States"};
  if (const std::optional<Building> building = BuildingAt(point)) {
    const auto [latitude, longitude] = FromPlan(building->centre);
    place.position = {latitude, longitude};
    place.address = BuildingAddress(*building);
    place.building = BuildingKey(*building);
  } else if (const std::optional<Building> nearest = NearestBuildingTo(point)) {
    // Off buildings, a spot takes its address from its neighbour, and reads unlike the neighbour's own.
    place.address = "Near " + BuildingAddress(*nearest);
  }
  return place;
}

QString SampleEmail(const QString& handle) { return handle + "@tirvo.example"; }

QString SampleWallId(const QString& placeName) {
  return QUuid::createUuidV5(QUuid(), placeName).toString(QUuid::WithoutBraces);
}

namespace {

/// A link that opens the wall of the place at its newest post of this kind for everyone, or nothing. A broadcast must
/// be running.
QString LinkToWall(Database& db, const QString& place, const QString& kind) {
  const Row post = db.One(
      "SELECT * FROM posts WHERE wall_id = ? AND kind = ? AND NOT friends_only "
      "AND (kind != 'broadcast' OR id IN (SELECT post_id FROM broadcasts)) ORDER BY position DESC",
      {SampleWallId(place), kind});
  if (!post) return {};
  const QStringList link{LINK_HOST,     "OpenWallOnSpecificPost", post.Text("wall_id"), post.Id(),
                         TokenOf(post), post.Text("author_id")};
  return link.join('/');
}

}  // namespace

QStringList SampleTownWelcome(Database& db, const Settings& settings) {
  // Only the documented default is shown: a password that someone chose stays theirs.
  const bool isDefault = settings.samplePassword == Settings().samplePassword;
  QStringList lines{QString("sample accounts: %1 and %2 (password: %3)")
                        .arg(SampleEmail("maya"), SampleEmail("jonas"),
                             isDefault ? settings.samplePassword : "as given with --sample-password")};
  // The wall board, which only a link or a push opens, holds the strip of live broadcasts, where it shows the first.
  for (const auto& [label, place, kind] :
       {std::tuple{"sample live broadcast", LIVE_PLACE, "broadcast"}, {"sample post link", BUSIEST_PLACE, "post"}}) {
    const QString link = LinkToWall(db, place, kind);
    if (!link.isEmpty()) lines << QString(label) + ": " + link;
  }
  return lines;
}
