/*
 * Creates the sample places with their posts, events, episodes and favourites. AddWall returns the
 * wall's id, and the later steps for that place hang on it. Posts are written as script lines,
 * some made up by SmallTalk and some taken from the file. It needs the people to be there, since
 * it uses their handles throughout.
 */
#include "art/avatars.h"
#include "art/pictures.h"
#include "town/sample_town.h"
#include "town/script.h"

namespace {

QString AddWall(Town& town, const QJsonObject& record) {
  Place place = DescribeSpot(PositionOf(record));
  place.name = record["name"].toString();
  place.pois = Texts(record["pois"]);
  // Other seeders find a place again through SampleWallId, so names have to be unique and spelled
  // alike in the town's files.
  const QString id = record["official"].toBool() ? town.seeder.GetSettings().officialWallId : SampleWallId(place.name);
  town.seeder.AddPlace(place, id);
  if (record.contains("landmark"))
    town.seeder.MakeLandmark(id, place.name, LandmarkBadge(record["landmark"].toString()));
  return id;
}

/// Older everyday posts: the place's regulars take turns at the remarks that suit it.
QStringList SmallTalk(const QJsonObject& place, const QJsonObject& remarks, int turn) {
  const QStringList regulars = Texts(place["regulars"]);
  const QStringList texts = Texts(remarks[place["talk"].toString()]);
  QStringList script;
  // Three remarks unless the place says otherwise, and none without regulars, which also avoids a
  // remainder by zero.
  for (int i = 0; i < place["remarks"].toInt(3) && !regulars.isEmpty(); ++i) {
    script << QString("%1 %2h %3")
                  .arg(regulars[i % regulars.size()])
                  .arg(100 + turn + 17 * i)
                  .arg(texts.value((3 * turn + i) % std::max<qsizetype>(texts.size(), 1)));
  }
  return script;
}

void AddEventsAndEpisodes(Town& town, const QString& wallId, const QJsonObject& place) {
  for (const QJsonObject& event : Records(place["events"])) {
    // An event starts as an ordinary post, whose id MakeEvent then needs.
    const QString postId = Publish(town, wallId, ScriptLine(event["post"].toString()));
    town.seeder.MakeEvent(postId, town.When(event["when"].toString()), event["url"].toString());
  }
  for (const QJsonObject& episode : Records(place["episodes"])) {
    town.seeder.AddEpisode(wallId, town.Person(episode["by"]), episode["title"].toString(),
                           town.When(episode["from"].toString()), town.When(episode["to"].toString()),
                           Photo(episode["picture"].toString()));
  }
}

}  // namespace

void SeedPlaces(Town& town) {
  const QJsonObject file = ReadTownFile("places");
  int turn = 0;
  for (const QJsonObject& place : Records(file["places"])) {
    const QString id = AddWall(town, place);
    PlayScript(town, id, SmallTalk(place, file["remarks"].toObject(), ++turn), {});
    PlayScript(town, id, Texts(place["posts"]), town.handles);
    AddEventsAndEpisodes(town, id, place);
    for (const QString& handle : Texts(place["favouriteOf"])) {
      town.seeder.Invoke(town.Person(handle), "POST /Me/Favorites/{wallId}", {{"wallId", id}});
    }
    // Comes last, once the posts and favourites are in.
    if (place.contains("restrictedTo")) town.seeder.Restrict(id, Texts(town.People(place["restrictedTo"])));
  }
}
