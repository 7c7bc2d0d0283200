#include "town/sample_town.h"

#include <QUuid>

#include "art/avatars.h"
#include "base/database.h"
#include "model/posts.h"
#include "tiles/place_names.h"
#include "tiles/tile_store.h"
#include "tiles/world.h"
#include "town/town.h"

namespace {

constexpr auto LINK_HOST = "https://tirvo.example";
constexpr auto BUSIEST_PLACE = "Corner Cup";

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
  return {.position = position,
          .address = StreetAddress(point),
          .suburb = DistrictAt(point),
          .city = TOWN_NAME,
          .state = "New York",
          .country = "United States"};
}

QString SampleEmail(const QString& handle) { return handle + "@tirvo.example"; }

QString SampleWallId(const QString& placeName) {
  return QUuid::createUuidV5(QUuid(), placeName).toString(QUuid::WithoutBraces);
}

QStringList SampleTownWelcome(Database& db, const Settings& settings) {
  // Only the documented default is shown: a password that someone chose stays theirs.
  const bool isDefault = settings.samplePassword == Settings().samplePassword;
  QStringList lines{QString("sample accounts: %1 and %2 (password: %3)")
                        .arg(SampleEmail("maya"), SampleEmail("jonas"),
                             isDefault ? settings.samplePassword : "as given with --sample-password")};
  const Row post = db.One(
      "SELECT * FROM posts WHERE wall_id = ? AND kind = 'post' AND NOT friends_only "
      "ORDER BY position DESC",
      {SampleWallId(BUSIEST_PLACE)});
  if (!post) return lines;
  const QStringList link{LINK_HOST,     "OpenWallOnSpecificPost", post.Text("wall_id"), post.Id(),
                         TokenOf(post), post.Text("author_id")};
  return lines << "sample post link: " + link.join('/');
}
