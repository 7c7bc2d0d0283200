/*
 * Creates the sample people, then their friendships. AddPerson records every handle and user id in
 * the town, which the other seeders rely on, so this has to run before them. The clock is moved
 * before each dated step.
 */
#include "art/avatars.h"
#include "town/sample_town.h"
#include "town/town.h"

namespace {

Looks LooksOf(const QJsonObject& person) {
  // Expects four colours parted by spaces; a missing one becomes an invalid colour instead of an
  // access past the end.
  const QStringList colours = person["colours"].toString().split(' ');
  return {QColor(colours.value(0)), QColor(colours.value(1)), QColor(colours.value(2)), QColor(colours.value(3)),
          Texts(person["features"])};
}

void AddPerson(Town& town, const QJsonObject& person) {
  Seeder& seeder = town.seeder;
  const QString handle = person["handle"].toString();
  seeder.SetNow(town.When(person["joined"].toString()));
  // People not marked as signing in are added with a null password.
  const QString password = person["signsIn"].toBool() ? seeder.GetSettings().samplePassword : QString();
  const QString id = seeder.AddUser(SampleEmail(handle), password);
  town.handles << handle;
  town.userIds[handle] = id;
  for (const char* property : {"name", "handle", "gender", "birthdate"}) {
    if (!person.contains(property)) continue;
    seeder.Invoke(id, "POST /Me/Values", {{"property", property}, {"value", person[property].toString()}});
  }
  seeder.Upload(id, "POST /Me/Avatar", Portrait(LooksOf(person)));
  for (const QString& hashtag : Texts(person["follows"]))
    seeder.Invoke(id, "POST /Hashtags/Follow", {{"hashtag", hashtag}});
}

void Befriend(Town& town, const QJsonObject& person) {
  const QString id = town.Person(person["handle"]);
  const auto ask = [&](const QString& handle, const char* age) {
    town.seeder.SetNow(town.When(age));
    town.seeder.Invoke(id, "POST /Users/{userId}/Friendship", {{"userId", town.Person(handle)}});
  };
  // The friend accepts at once, under the same clock of 40 days ago. Those under "asks" get a
  // request 50 minutes old that is left unanswered.
  for (const QString& handle : Texts(person["friends"])) {
    ask(handle, "40d");
    town.seeder.Invoke(town.Person(handle), "POST /Users/{userId}/Friendship/Accept", {{"userId", id}});
  }
  for (const QString& handle : Texts(person["asks"])) ask(handle, "50m");
}

}  // namespace

void SeedPeople(Town& town) {
  const QList<QJsonObject> people = Records(ReadTownFile("people")["people"]);
  // Two passes, because a friend may stand later in the file than the person who names them.
  for (const QJsonObject& person : people) AddPerson(town, person);
  for (const QJsonObject& person : people) Befriend(town, person);
}
