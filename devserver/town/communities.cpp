/*
 * Builds the sample communities through the same requests that a client would make, each sent as
 * the person who acts. Founder works in a fixed order: the reply to founding is kept in
 * `community`, members and circles follow, then experiences, then ordinary posts. The later steps
 * read their ids from that reply, so none of them can run before Found. People have to be seeded
 * already, as plans name them by handle.
 */
#include "art/pictures.h"
#include "town/script.h"

namespace {

constexpr int EXPERIENCE_CATEGORY = 128;
constexpr int FOR_CIRCLES = 3;
constexpr int INTERESTED = 2;
constexpr int GOING = 3;

// The first record with the title wins; without a match the result is a null value.
QJsonValue IdOfTitle(const QJsonValue& records, const QJsonValue& title, const char* idKey) {
  for (const QJsonObject& record : Records(records)) {
    if (record["title"] == title) return record[idKey];
  }
  return {};
}

/// Builds one community, acting as its founder.
class Founder {
 public:
  Founder(Town& town, const QJsonObject& plan) : town(town), plan(plan), id(town.Person(plan["founder"])) {}

  void Build() {
    Found();
    Gather();
    for (const QJsonObject& experience : Records(plan["experiences"])) Announce(experience);
    PlayScript(town, HomeId(), Texts(plan["posts"]), Texts(plan["members"]));
  }

 private:
  // Empty until Found has stored the reply.
  QString HomeId() const { return community["communityHomeId"].toString(); }
  Seeder::Parameters Target() const { return {{"communityId", community["communityId"].toString()}}; }

  void Found() {
    QJsonObject body{{"geoPoint", PositionOf(plan).ToJson()}};
    for (const char* key : {"title", "description", "color", "privacy", "experienceTypes"}) body[key] = plan[key];
    // Gather sets no time of its own, so members, circles and applications are sent under this
    // clock too.
    town.seeder.SetNow(town.When("30d"));
    community = town.seeder.Invoke(id, "POST /Communities", {}, body).toObject();
    // A separate request after the founding, because its path needs the new community's id.
    town.seeder.Upload(id, "POST /Communities/{communityId}/Image", Photo(plan["picture"].toString()), Target());
  }

  void Gather() {
    for (const QString& handle : Texts(plan["members"])) {
      Seeder::Parameters member = Target();
      member["userId"] = town.Person(handle);
      town.seeder.Invoke(id, "POST /Communities/{communityId}/Members/{userId}", member);
    }
    // Loops over copies, since the members' handles are swapped for user ids before the circle is
    // sent.
    for (QJsonObject circle : Records(plan["circles"])) {
      circle["members"] = town.People(circle.value("members"));
      town.seeder.Invoke(id, "POST /Communities/{communityId}/Circles", Target(), circle);
    }
    for (const QString& handle : Texts(plan["applicants"])) {
      // Applicants ask for themselves, whereas the members above are added by the founder.
      town.seeder.Invoke(town.Person(handle), "POST /Communities/{communityId}/Join", Target());
    }
  }

  void Announce(const QJsonObject& experience) {
    QJsonObject body{
        {"category", EXPERIENCE_CATEGORY},
        {"experienceTypeId", IdOfTitle(community["experienceTypes"], experience["type"], "communityExperienceTypeId")},
        {"experienceDateTime", town.When(experience["when"].toString()).toString(Qt::ISODate)},
        {"geoPointTag", PositionOf(experience).ToJson()}};
    if (experience.contains("circle")) {
      // Asks for the circles afresh: `community` holds the reply from before Gather created them,
      // so their ids are not in it.
      const QJsonValue circles = town.seeder.Invoke(id, "GET /Communities/{communityId}/Circles", Target());
      body["visibility"] = FOR_CIRCLES;
      body["visibilityCircles"] = QJsonArray{IdOfTitle(circles, experience["circle"], "communityCircleId")};
    }
    const QString postId = Publish(town, HomeId(), ScriptLine(experience["post"].toString()), body);
    // Pairs each list in the plan with the status its people send, so a handle under "going"
    // answers with 3 and one under "interested" with 2. The post has to exist first, as its id is
    // part of the path.
    for (const auto& [key, status] : {std::pair{"going", GOING}, std::pair{"interested", INTERESTED}}) {
      for (const QString& handle : Texts(experience[key])) {
        town.seeder.Invoke(town.Person(handle), "POST /Walls/{wallId}/Posts/{postId}/Status",
                           {{"wallId", HomeId()}, {"postId", postId}}, QJsonObject{{"postStatus", status}});
      }
    }
  }

  Town& town;
  const QJsonObject plan;
  const QString id;
  QJsonObject community;
};

}  // namespace

void SeedCommunities(Town& town) {
  for (const QJsonObject& plan : Records(ReadTownFile("communities")["communities"])) Founder(town, plan).Build();
}
