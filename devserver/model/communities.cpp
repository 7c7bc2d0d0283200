/*
 * Decides what the caller may see and do in a community, and turns communities, their members and
 * their experience types into JSON. Access rests on `RoleOf`, which reads the `members` table:
 * `IsKnown` uses it to conceal hidden communities and `RequireRole` to refuse callers of too low a
 * role. `RequireCommunity` joins the two for operations that name a community by parameter. The
 * list functions paste the SQL of a filter after WHERE, so it must be a condition that fits the
 * aliases of the query.
 */
#include "model/communities.h"

#include "base/secrets.h"
#include "model/users.h"
#include "model/walls.h"

namespace {

constexpr int MOST_EXPERIENCE_TYPES = 4;

}  // namespace

Row CommunityOfWall(Call& call, const QString& wallId) {
  return call.db.One("SELECT * FROM communities WHERE home_id = ?", {wallId});
}

Role RoleOf(Call& call, const Row& community, const QString& userId) {
  const auto sql = "SELECT is_admin FROM members WHERE community_id = ? AND user_id = ?";
  const Row member = call.db.One(sql, {community.Id(), userId});
  // No row in `members` means an outsider; a pending join request gives no role.
  if (!member) return Role::Outsider;
  return member.Flag("is_admin") ? Role::Admin : Role::Member;
}

void RequireRole(Call& call, const Row& community, Role lowest) {
  // Compares by the order in which `Role` declares its values, so that order must stay from lowest
  // to highest. With `lowest` Member, an Admin passes (2 >= 1) and an Outsider does not (0 >= 1).
  if (RoleOf(call, community, call.me) >= lowest) return;
  throw Forbidden(lowest == Role::Admin ? "Only an admin may do this" : "Only a member may do this");
}

bool IsKnown(Call& call, const Row& community) {
  // The order matters: a missing community ends the test before its columns are read, and the role
  // is queried only for a hidden one.
  return community &&
         (community.Int("privacy") != HIDDEN_COMMUNITY || RoleOf(call, community, call.me) != Role::Outsider);
}

// Hands back the same reference it was given, so the caller's row has to outlive the result.
const Row& RequireKnown(Call& call, const Row& community) {
  if (!IsKnown(call, community)) throw NotFound("No such community");
  return community;
}

Row RequireCommunity(Call& call, Role lowest) {
  const Row community = call.db.One("SELECT * FROM communities WHERE id = ?", {call.Text("communityId")});
  // Being known is checked before the role, so an outsider asking for a hidden community gets 404
  // and does not learn that it exists. For a private or public one, the same outsider gets 403 if
  // `lowest` is Member.
  RequireRole(call, RequireKnown(call, community), lowest);
  return community;
}

void Admit(Call& call, const Row& community, const QString& userId, const QString& invitedBy) {
  // Admitting a member again ends here, before anyone is told and before a second row is inserted.
  if (RoleOf(call, community, userId) != Role::Outsider) return;
  const QString text = NameInSentence(LoadUser(call, userId)) + " joined the community";
  // The subscribers are read before the new row is inserted, so the newcomer is not among those
  // told of their own arrival.
  for (const QString& member : Subscribers(call, community, MEMBER_NEWS)) {
    Notify(call, member, CommunityNotice(community, Action::NewMember, text));
  }
  call.db.Insert("members", {{"community_id", community.Id()}, {"user_id", userId}, {"invited_by", invitedBy}});
  call.db.Run("DELETE FROM join_requests WHERE community_id = ? AND user_id = ?", {community.Id(), userId});
}

QStringList Subscribers(Call& call, const Row& community, CommunityNews news) {
  // The mask is tested bit by bit: a mask of 20 (16 + 4) yields a nonzero 16 for MEMBER_NEWS and 0
  // for POST_NEWS, which leaves that member out.
  const auto sql = "SELECT user_id FROM members WHERE community_id = ? AND notification_mask & ?";
  return call.db.Texts(sql, {community.Id(), int(news)});
}

Notice CommunityNotice(const Row& community, Action action, const QString& text) {
  return {action, community.Text("title"), text, {{"wallId", community.Text("home_id")}}};
}

void AddExperienceType(Call& call, const QString& communityId, const Fields& type, bool isDefault) {
  // Default types are not counted, so they take none of the four places. With three others present
  // one more is accepted; with four the call is refused before anything is written.
  const auto count = "SELECT count(*) FROM experience_types WHERE community_id = ? AND NOT is_default";
  if (call.db.Number(count, {communityId}) >= MOST_EXPERIENCE_TYPES) throw BadRequest("Too many experience types");
  call.db.Insert("experience_types", CaptionColumns(type) + Database::Columns{{"id", NewId()},
                                                                              {"community_id", communityId},
                                                                              {"user_id", call.me},
                                                                              {"is_default", isDefault},
                                                                              {"created_at", call.now}});
}

Database::Columns CaptionColumns(const Fields& body) {
  return {{"title", body.Filled("title", "A title is required", Limit::CAPTION_TITLE)},
          {"description", body.Text("description", Limit::CAPTION_DESCRIPTION)},
          {"icon", body.Text("icon")}};
}

Row RequireExperienceType(Call& call, const Row& community, const QString& typeId) {
  // Asking for the community as well as the id keeps a type of another community from being
  // reached through this one.
  const auto sql = "SELECT * FROM experience_types WHERE community_id = ? AND id = ?";
  return call.db.One(sql, {community.Id(), typeId}).OrThrow(NotFound("No such experience type"));
}

QJsonObject CommunityJson(Call& call, const Row& community) {
  // The address and position are not columns read from the community but come from its home wall,
  // so that wall has to exist.
  const Place home = PlaceOf(RequireWall(call, community.Text("home_id")));
  const Role role = RoleOf(call, community, call.me);
  const auto types =
      call.db.All("SELECT * FROM experience_types WHERE community_id = ? ORDER BY rowid", {community.Id()});
  return {{"communityId", community.Id()},
          {"communityHomeId", community.Text("home_id")},
          {"color", community.Text("color")},
          {"title", community.Text("title")},
          {"communityHandle", community.Text("handle")},
          {"description", community.Text("description")},
          {"isCurrentUserAdmin", role == Role::Admin},
          {"isCurrentUserMember", role != Role::Outsider},
          {"image", call.Url(community.Text("image"))},
          {"deleted", false},
          {"privacy", community.Int("privacy")},
          {"geoPoint", home.position.ToJson()},
          {"experienceTypes", JsonList(types, [&](const Row& type) { return ExperienceTypeJson(call, type); })},
          {"homeAddress", home.address},
          {"homeGeoPoint", home.position.ToJson()},
          {"homeCountry", home.country},
          {"homeGeoState", home.state},
          {"homeCity", home.city},
          {"homeSuburb", home.suburb}};
}

QJsonArray CommunitiesJson(Call& call, const Filter& filter) {
  // Both tables have an `id`, so a filter must write `c.id` or `w.id`; a bare `id` would be
  // ambiguous.
  const QString sql = "SELECT c.* FROM communities c JOIN walls w ON w.id = c.home_id WHERE " + filter.sql +
                      " ORDER BY c.title COLLATE NOCASE";
  return JsonList(call.db.All(sql, filter.values), [&](const Row& row) { return CommunityJson(call, row); });
}

Filter JoinedByCaller(Call& call) {
  return {"c.id IN (SELECT community_id FROM members WHERE user_id = ?)", {call.me}};
}

QJsonObject ExperienceTypeJson(Call& call, const Row& type) {
  // The earliest coming post is sought among those visible to the caller, so two callers may get
  // different times for one type. One that happens exactly now still counts. A result of 0 is
  // taken as none and gives an empty text.
  const qint64 next = call.db.Number(
      "SELECT min(happens_at) FROM visible_posts WHERE viewer = ? AND experience_type_id = ? AND happens_at >= ?",
      {call.me, type.Id(), call.now});
  return {{"communityExperienceTypeId", type.Id()},
          {"title", type.Text("title")},
          {"description", type.Text("description")},
          {"icon", type.Text("icon")},
          {"isDefault", type.Flag("is_default")},
          {"byUserId", type.Text("user_id")},
          {"creationDate", TimeText(type.Int("created_at"))},
          {"experienceDateTime", next == 0 ? QString() : TimeText(next)}};
}

QJsonArray MembersJson(Call& call, const Filter& filter) {
  const QList<Row> members =
      call.db.All("SELECT * FROM members WHERE " + filter.sql + " ORDER BY rowid", filter.values);
  return JsonList(members, [&](const Row& member) {
    return Merged(NameplateJson(call, member.Text("user_id")),
                  {{"invitedBy", member.Text("invited_by")},
                   {"memberType", member.Flag("is_admin") ? "Admin" : "DefaultUser"},
                   {"notification", member.Text("notification_mask")}});
  });
}
