/*
 * Groups the members of a community into circles and decides who may see each circle. A request
 * passes up to three gates in turn: RequireCommunity checks the caller's role, NamedCircle finds
 * the circle and hides it from those who may not see it, and EditableCircle also refuses circles
 * that are not custom. Create and Edit then write the circle's own columns first and its list of
 * members second, through ReplaceMembers. Reading needs no membership in the community, while
 * writing needs an admin.
 */
#include "base/secrets.h"
#include "model/communities.h"
#include "resources/routes.h"

namespace {

// Admins see every circle. For others the privacy decides: SEEN_BY_EVERYONE shows it to all,
// SEEN_BY_CIRCLE to those in it, and any other value to admins alone.
bool MaySee(Call& call, const Row& community, const Row& circle) {
  if (circle.Int("privacy") == SEEN_BY_EVERYONE || RoleOf(call, community, call.me) == Role::Admin) return true;
  return circle.Int("privacy") == SEEN_BY_CIRCLE &&
         call.db.Any("SELECT 1 FROM circle_members WHERE circle_id = ? AND user_id = ?", {circle.Id(), call.me});
}

QJsonObject CircleJson(Call& call, const Row& circle) {
  // Selects from the community's own members, so that someone who is no longer one is not shown.
  // The count below is the length of this list and cannot differ from it.
  const QJsonArray members =
      MembersJson(call, {"community_id = ? AND user_id IN (SELECT user_id FROM circle_members WHERE circle_id = ?)",
                         {circle.Text("community_id"), circle.Id()}});
  return {{"communityCircleId", circle.Id()},
          {"communityId", circle.Text("community_id")},
          {"byUserId", circle.Text("user_id")},
          {"creationDate", TimeText(circle.Int("created_at"))},
          {"title", circle.Text("title")},
          {"description", circle.Text("description")},
          {"icon", circle.Text("icon")},
          {"circleType", circle.Int("type")},
          {"circlePrivacy", circle.Int("privacy")},
          {"numOfMembers", members.size()},
          {"members", members}};
}

// The query asks for the community as well, so a circle's id under another community's path finds
// nothing. A circle the caller may not see gives the same error as a missing one, which keeps its
// existence hidden.
Row NamedCircle(Call& call, const Row& community) {
  const auto sql = "SELECT * FROM circles WHERE community_id = ? AND id = ?";
  const Row circle = call.db.One(sql, {community.Id(), call.Text("circleId")});
  if (!circle || !MaySee(call, community, circle)) throw NotFound("No such circle");
  return circle;
}

Row EditableCircle(Call& call) {
  // Requiring an admin here means that the visibility test in NamedCircle passes for every circle
  // of the community.
  const Row circle = NamedCircle(call, RequireCommunity(call, Role::Admin));
  if (circle.Int("type") != CUSTOM_CIRCLE) throw BadRequest("A default circle cannot be changed");
  return circle;
}

// Shared by Create and Edit, so an edit that leaves out "circlePrivacy" does not keep the old
// value but sets SEEN_BY_EVERYONE.
Database::Columns EditableColumns(const Fields& body) {
  return CaptionColumns(body) + Database::Columns{{"privacy", body.Number("circlePrivacy", SEEN_BY_EVERYONE)}};
}

// Swaps the whole list rather than adding to it: a circle of three users edited with one id ends
// up with that one, and an empty list clears it.
void ReplaceMembers(Call& call, const QString& circleId, const QStringList& userIds) {
  call.db.Run("DELETE FROM circle_entries WHERE circle_id = ?", {circleId});
  // Copies the row out of members instead of inserting the given id, so a user outside the
  // community yields no row. Run then returns 0 and the exception also undoes the delete above.
  const auto sql =
      "INSERT INTO circle_entries SELECT ?, community_id, user_id FROM members WHERE community_id = ? AND user_id = ?";
  for (const QString& userId : userIds) {
    if (!call.db.Run(sql, {circleId, call.Text("communityId"), userId}))
      throw BadRequest("A circle holds only members");
  }
}

QJsonArray List(Call& call) {
  const Row community = RequireCommunity(call, Role::Outsider);
  QJsonArray circles;
  for (const Row& circle :
       call.db.All("SELECT * FROM circles WHERE community_id = ? ORDER BY rowid", {community.Id()})) {
    // Circles the caller may not see are left out without an error, so the list can be shorter
    // than the one an admin gets.
    if (MaySee(call, community, circle)) circles.append(CircleJson(call, circle));
  }
  return circles;
}

QJsonObject Describe(Call& call) { return CircleJson(call, NamedCircle(call, RequireCommunity(call, Role::Outsider))); }

void Create(Call& call) {
  const Row community = RequireCommunity(call, Role::Admin);
  const Fields body = call.Body();
  const QString id = NewId();
  // The circle's row is written before its members, who refer to its id. The type is fixed here
  // and is not read from the request, so default circles cannot be made this way.
  call.db.Insert("circles", EditableColumns(body) + Database::Columns{{"id", id},
                                                                      {"community_id", community.Id()},
                                                                      {"user_id", call.me},
                                                                      {"type", int(CUSTOM_CIRCLE)},
                                                                      {"created_at", call.now}});
  ReplaceMembers(call, id, body.Texts("members"));
}

void Edit(Call& call) {
  // Checks the right to edit before anything is written, and gives the id used by both steps
  // below.
  const QString id = EditableCircle(call).Id();
  const Fields body = call.Body();
  call.db.Update("circles", id, EditableColumns(body));
  ReplaceMembers(call, id, body.Texts("members"));
}

void Delete(Call& call) { call.db.Run("DELETE FROM circles WHERE id = ?", {EditableCircle(call).Id()}); }

}  // namespace

void AddCircleRoutes(Router& router) {
  router.Add("GET /Communities/{communityId}/Circles", Who::Any, List);
  router.Add("POST /Communities/{communityId}/Circles", Who::User, Create);
  router.Add("GET /Communities/{communityId}/Circles/{circleId}", Who::Any, Describe);
  router.Add("POST /Communities/{communityId}/Circles/{circleId}", Who::User, Edit);
  router.Add("DELETE /Communities/{communityId}/Circles/{circleId}", Who::User, Delete);
}
