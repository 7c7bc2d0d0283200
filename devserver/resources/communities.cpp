/*
 * Creates, edits, lists and deletes communities and the experience types their posts are sorted
 * by. Each community has a home wall, which carries its name and position on the map, so Create
 * makes that wall first and Edit keeps its name equal to the title. A community also needs an
 * admin, two default circles and one default experience type from the start, and Create adds them
 * all. Changes go through RequireCommunity with Role::Admin, while the two area lists narrow their
 * results with filters instead.
 */
#include "model/communities.h"

#include <QRegularExpression>

#include "base/secrets.h"
#include "model/media.h"
#include "model/walls.h"
#include "resources/routes.h"

namespace {

Database::Columns EditableColumns(const Fields& body) {
  // Exactly six hex digits: "1a2B3c" passes, while "#1a2B3c" and an empty text do not. The \z also
  // refuses a trailing line break, which $ would let through.
  static const QRegularExpression color(R"(\A[0-9A-Fa-f]{6}\z)");
  if (!color.match(body.Text("color")).hasMatch()) throw BadRequest("Invalid color");
  return {{"title", body.Filled("title", "A title is required", Limit::TITLE)},
          {"description", body.Text("description", Limit::DESCRIPTION)},
          {"color", body.Text("color")},
          {"privacy", body.Number("privacy", PUBLIC_COMMUNITY)}};
}

// Lowers the case first, as capitals would otherwise be removed too. "Café Zürich 21" becomes
// "cafzrich21" plus four random digits; the result has at most 24 characters, and only the digits
// if the title has no plain letters or numerals.
QString HandleFor(const QString& title) {
  static const QRegularExpression others("[^a-z0-9]");
  return title.toLower().remove(others).left(20) + RandomDigits(4);
}

// Adds only what is not there yet, so it can run again at each edit without making duplicates.
void AddMissingDefaultCircles(Call& call, const QString& communityId) {
  for (const auto& [type, title] : {std::pair{ADMINS_CIRCLE, "Admins"}, std::pair{EVERYONE_CIRCLE, "Everyone"}}) {
    if (call.db.Any("SELECT 1 FROM circles WHERE community_id = ? AND type = ?", {communityId, int(type)})) continue;
    // The values are given by position, so they have to follow the column order of the table.
    call.db.Run("INSERT INTO circles VALUES (?, ?, ?, ?, '', '', ?, ?, ?)",
                {NewId(), communityId, call.me, title, int(type), int(SEEN_BY_EVERYONE), call.now});
  }
}

QString CreateHome(Call& call, const Fields& body) {
  const std::optional<GeoPoint> point = body.Point("geoPoint");
  if (!point) throw BadRequest("A position is required");
  // Starts from the place found around the point and changes a copy. The exact point, the
  // community's title and an empty list of points of interest replace what was found.
  Place home = PlaceOf(WallAt(call, *point));
  home.position = *point;
  home.name = body.Text("title", Limit::TITLE).trimmed();
  home.pois.clear();
  return CreateWall(call, "home", home);
}

QJsonObject Create(Call& call) {
  const Fields body = call.Body();
  const QString id = NewId();
  const QString homeId = CreateHome(call, body);
  // The handle is made once, here. Edit does not touch it, so it stays the same when the title
  // changes.
  const Database::Columns identity{
      {"id", id}, {"home_id", homeId}, {"handle", HandleFor(body.Text("title", Limit::TITLE))}};
  call.db.Insert("communities", identity + EditableColumns(body));
  call.db.Insert("members", {{"community_id", id}, {"user_id", call.me}, {"is_admin", true}});
  AddMissingDefaultCircles(call, id);
  AddExperienceType(call, id, Fields(QJsonObject{{"title", "General"}, {"icon", "0"}}), true);
  for (const Fields& type : body.Records("experienceTypes")) {
    // The default type was just added above. Taking the request's default as well would give the
    // community two, and DeleteType looks for a single one.
    if (!type.Flag("isDefault")) AddExperienceType(call, id, type);
  }
  return CommunityJson(call, CommunityOfWall(call, homeId));
}

void Edit(Call& call) {
  const Row community = RequireCommunity(call, Role::Admin);
  const Fields body = call.Body();
  call.db.Update("communities", community.Id(), EditableColumns(body));
  // The title is stored twice, and the wall's copy is trimmed as in CreateHome.
  call.db.Update("walls", community.Text("home_id"), {{"name", body.Text("title", Limit::TITLE).trimmed()}});
  AddMissingDefaultCircles(call, community.Id());
}

void Delete(Call& call) {
  // Deletes the home wall, the same way DeleteAccount removes a community without members.
  call.db.Run("DELETE FROM walls WHERE id = ?", {RequireCommunity(call, Role::Admin).Text("home_id")});
}

Response SetImage(Call& call) {
  // Comes before StoreImage, so that a caller who is not an admin leaves no picture behind.
  const Row community = RequireCommunity(call, Role::Admin);
  const QString path = StoreImage(call);
  call.db.Update("communities", community.Id(), {{"image", path}});
  // The database keeps the path, while the answer is the full address as plain text, not JSON.
  return {.body = call.Url(path).toUtf8()};
}

QJsonArray Discoverable(Call& call) {
  const Filter joined = JoinedByCaller(call);
  // A hidden community is listed only for those who joined it. The values must follow the order of
  // the placeholders: first those of the joined filter, then the privacy.
  const Filter listed{joined.sql + " OR privacy != ?", joined.values + QVariantList{int(HIDDEN_COMMUNITY)}};
  return CommunitiesJson(call, Filter::Inside(call.Area()) & listed);
}

// Unlike Discoverable, this ignores what the caller has joined, so a private community does not
// appear even for its members.
QJsonArray Public(Call& call) {
  return CommunitiesJson(call, Filter::Inside(call.Area()) & Filter{"privacy = ?", {int(PUBLIC_COMMUNITY)}});
}

void AddType(Call& call) {
  const Row community = RequireCommunity(call, Role::Admin);
  AddExperienceType(call, community.Id(), call.Body());
}

// Guards both editing and deleting. The default type has to stay, because DeleteType moves posts
// to it.
Row EditableType(Call& call) {
  const Row type = RequireExperienceType(call, RequireCommunity(call, Role::Admin), call.Text("typeId"));
  if (type.Flag("is_default")) throw BadRequest("The default type cannot be changed");
  return type;
}

void EditType(Call& call) {
  const Row type = EditableType(call);
  call.db.Update("experience_types", type.Id(), CaptionColumns(call.Body()));
}

void DeleteType(Call& call) {
  const Row type = EditableType(call);
  // Runs before the delete, so that no post is left pointing to a type that is gone.
  call.db.Run(
      "UPDATE posts SET experience_type_id = (SELECT id FROM experience_types WHERE community_id = ? AND is_default) "
      "WHERE experience_type_id = ?",
      {type.Text("community_id"), type.Id()});
  call.db.Run("DELETE FROM experience_types WHERE id = ?", {type.Id()});
}

}  // namespace

void AddCommunityRoutes(Router& router) {
  router.Add("GET /Me/Communities", Who::Any, [](Call& call) { return CommunitiesJson(call, JoinedByCaller(call)); });
  router.Add("GET /Communities", Who::User, Discoverable);
  router.Add("GET /PublicCommunities", Who::Any, Public);
  router.Add("POST /Communities", Who::User, Create);
  router.Add("POST /Communities/{communityId}", Who::User, Edit);
  router.Add("DELETE /Communities/{communityId}", Who::User, Delete);
  router.Add("POST /Communities/{communityId}/Image", Who::User, SetImage, Body::Picture);
  router.Add("POST /Communities/{communityId}/ExperienceTypes", Who::User, AddType);
  router.Add("POST /Communities/{communityId}/ExperienceTypes/Item", Who::User, EditType);
  router.Add("DELETE /Communities/{communityId}/ExperienceTypes/Item", Who::User, DeleteType);
}
