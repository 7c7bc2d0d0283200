/*
 * Manages who belongs to a community: its members and admins, requests to join, the invitation
 * link and each member's notification mask. People come in through Admit, whether an admin adds
 * them, confirms their request, or they join or follow an invitation; its last argument names the
 * inviter, if there is one. They go out through Dismiss. Both Dismiss and SetAdmin write first and
 * then call RequireAnAdminLeft, whose exception undoes the change if no admin remains.
 */
#include "base/secrets.h"
#include "model/communities.h"
#include "model/users.h"
#include "resources/routes.h"

namespace {

constexpr int ALL_NEWS = 127;

// Has to run after the change, since it reads the table as it then stands. Called before, it would
// still find the admin who is about to go.
void RequireAnAdminLeft(Call& call, const Row& community) {
  if (!call.db.Any("SELECT 1 FROM members WHERE community_id = ? AND is_admin", {community.Id()})) {
    throw BadRequest("A community needs an admin");
  }
}

// Also takes the user off the attendance of posts on the community's home wall. The only admin
// cannot leave, not even as the last member: the row is deleted, no admin is found, and the
// exception restores it.
void Dismiss(Call& call, const Row& community, const QString& userId) {
  call.db.Run("DELETE FROM members WHERE community_id = ? AND user_id = ?", {community.Id(), userId});
  call.db.Run("DELETE FROM attendance WHERE user_id = ? AND post_id IN (SELECT id FROM posts WHERE wall_id = ?)",
              {userId, community.Text("home_id")});
  RequireAnAdminLeft(call, community);
}

void SetAdmin(Call& call, bool isAdmin) {
  const Row community = RequireCommunity(call, Role::Admin);
  const auto sql = "UPDATE members SET is_admin = ? WHERE community_id = ? AND user_id = ?";
  // No updated row means that the user is not a member, so promoting cannot add someone to the
  // community.
  if (!call.db.Run(sql, {isAdmin, community.Id(), call.Text("userId")})) throw NotFound("No such member");
  RequireAnAdminLeft(call, community);
}

QJsonArray Members(Call& call) {
  return MembersJson(call, {"community_id = ?", {RequireCommunity(call, Role::Outsider).Id()}});
}

void AddMember(Call& call) {
  const Row community = RequireCommunity(call, Role::Admin);
  Admit(call, community, RequireAccount(call, call.Text("userId")).Id(), call.me);
}

void RemoveMember(Call& call) { Dismiss(call, RequireCommunity(call, Role::Admin), call.Text("userId")); }

// Asks for no membership, so leaving a community one is not in deletes nothing and succeeds.
void Leave(Call& call) { Dismiss(call, RequireCommunity(call, Role::Outsider), call.me); }

// Returns true if the caller was admitted or a new request was stored, and false if the request
// was ignored as a repeat.
bool Join(Call& call) {
  const Row community = RequireCommunity(call, Role::Outsider);
  // Private and hidden communities both take this path. Someone who is already a member skips it
  // and makes no request.
  if (community.Int("privacy") != PUBLIC_COMMUNITY && RoleOf(call, community, call.me) == Role::Outsider) {
    return call.db.Run("INSERT OR IGNORE INTO join_requests VALUES (?, ?, ?)", {NewId(), community.Id(), call.me});
  }
  Admit(call, community, call.me, {});
  return true;
}

QJsonArray JoinRequests(Call& call) {
  const QString communityId = RequireCommunity(call, Role::Admin).Id();
  const auto sql = "SELECT * FROM join_requests WHERE community_id = ? ORDER BY rowid";
  return JsonList(call.db.All(sql, {communityId}), [&](const Row& request) {
    QJsonObject json = NameplateJson(call, request.Text("user_id"));
    // Taken out of the nameplate and put back under another name, so the picture appears only as
    // "userProfilePicture".
    const QJsonValue picture = json.take("profilePicture");
    return Merged(json, {{"id", request.Id()},
                         {"partitionKey", communityId},
                         {"communityId", communityId},
                         {"userProfilePicture", picture}});
  });
}

// The request is named by the handle of the user who made it, not by its id, hence the join with
// users. The community is part of the condition, so an admin cannot reach requests made to other
// communities.
Row NamedRequest(Call& call, const Row& community) {
  const auto sql =
      "SELECT r.* FROM join_requests r JOIN users u ON u.id = r.user_id WHERE community_id = ? AND handle = ?";
  return call.db.One(sql, {community.Id(), call.Text("handle")}).OrThrow(NotFound("No such request"));
}

void ConfirmRequest(Call& call) {
  const Row community = RequireCommunity(call, Role::Admin);
  Admit(call, community, NamedRequest(call, community).Text("user_id"), call.me);
}

void RejectRequest(Call& call) {
  // Only the request goes, and nothing records the refusal, so the user may ask again.
  call.db.Run("DELETE FROM join_requests WHERE id = ?", {NamedRequest(call, RequireCommunity(call, Role::Admin)).Id()});
}

QJsonObject InvitationJson(const Row& community, const QString& handle, const QString& inviterId) {
  return {{"handle", handle}, {"communityId", community.Id()}, {"byUserId", inviterId}};
}

// A community has one invitation at a time. A new handle overwrites the old one, whose link then
// finds nothing, and the caller becomes the inviter.
QJsonObject NewInvitation(Call& call) {
  const Row community = RequireCommunity(call, Role::Admin);
  const QString handle = NewToken();
  call.db.Update("communities", community.Id(), {{"invitation", handle}, {"inviter_id", call.me}});
  return InvitationJson(community, handle, call.me);
}

QJsonObject Invitation(Call& call) {
  const Row community = RequireCommunity(call, Role::Admin);
  // The first read creates the invitation, so this GET can write. Later reads return the same
  // handle with the admin who made it, even if another admin asks.
  if (!community.Has("invitation")) return NewInvitation(call);
  return InvitationJson(community, community.Text("invitation"), community.Text("inviter_id"));
}

QJsonObject AcceptInvitation(Call& call) {
  const auto sql = "SELECT * FROM communities WHERE invitation = ?";
  // The handle alone finds the community, so an invited user needs no join request even if it is
  // not public. It is not used up and works until NewInvitation replaces it.
  const Row community = call.db.One(sql, {call.Text("handle")}).OrThrow(NotFound("No such invitation"));
  Admit(call, community, call.me, community.Text("inviter_id"));
  return CommunityJson(call, community);
}

QJsonObject NotificationMask(Call& call) {
  const auto sql = "SELECT notification_mask FROM members WHERE community_id = ? AND user_id = ?";
  // Taking the first text needs a row to be there, which Role::Member ensures. The mask goes out
  // as text, and SetNotificationMask reads it as text too.
  return {{"notification", call.db.Texts(sql, {RequireCommunity(call, Role::Member).Id(), call.me}).first()}};
}

void SetNotificationMask(Call& call) {
  const Row community = RequireCommunity(call, Role::Member);
  bool isNumber = false;
  // A text that is no number also gives 0, which is a valid mask, so only isNumber tells "abc"
  // from "0". Accepted are 0 to 127; "-1" and "128" are refused.
  const int mask = call.Body().Text("notification").toInt(&isNumber);
  if (!isNumber || mask < 0 || mask > ALL_NEWS) throw BadRequest("Invalid notification mask");
  call.db.Run("UPDATE members SET notification_mask = ? WHERE community_id = ? AND user_id = ?",
              {mask, community.Id(), call.me});
}

}  // namespace

void AddMemberRoutes(Router& router) {
  router.Add("GET /Communities/{communityId}/Members", Who::Any, Members);
  router.Add("POST /Communities/{communityId}/Members/{userId}", Who::User, AddMember);
  router.Add("DELETE /Communities/{communityId}/Members/{userId}", Who::User, RemoveMember);
  // The lambdas fix the flag, because a handler takes the call alone.
  router.Add("POST /Communities/{communityId}/Members/{userId}/Promote", Who::User,
             [](Call& call) { SetAdmin(call, true); });
  router.Add("POST /Communities/{communityId}/Members/{userId}/Demote", Who::User,
             [](Call& call) { SetAdmin(call, false); });
  router.Add("POST /Communities/{communityId}/Join", Who::User, Join);
  router.Add("POST /Communities/{communityId}/Leave", Who::User, Leave);
  router.Add("GET /Communities/{communityId}/JoinRequests", Who::User, JoinRequests);
  router.Add("POST /Communities/{communityId}/JoinRequests/Confirm", Who::User, ConfirmRequest);
  router.Add("POST /Communities/{communityId}/JoinRequests/Reject", Who::User, RejectRequest);
  router.Add("GET /Communities/{communityId}/Invitation", Who::User, Invitation);
  router.Add("POST /Communities/{communityId}/Invitation", Who::User, NewInvitation);
  router.Add("POST /CommunityInvitations/Accept", Who::User, AcceptInvitation);
  router.Add("GET /Communities/{communityId}/Notifications", Who::User, NotificationMask);
  router.Add("POST /Communities/{communityId}/Notifications", Who::User, SetNotificationMask);
}
