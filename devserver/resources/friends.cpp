/*
 * Handles friend requests, friendships, blocks and the profiles and lists that show them. A
 * request is one row from the sender to the receiver, and accepting it turns it into two mirrored
 * rows in friends, so a lookup from either side needs just one of them. TakeRequest makes that
 * change for both SendRequest and AcceptRequest. Code that creates or ends a friendship has to
 * treat both rows together, or the two users would see different lists.
 */
#include "model/notifications.h"
#include "model/users.h"
#include "resources/routes.h"

namespace {

// Refuses the caller's own id, so that nobody can befriend or block themselves.
QString OtherUser(Call& call) {
  const QString id = RequireAccount(call, call.Text("userId")).Id();
  if (id == call.me) throw BadRequest("This needs another user");
  return id;
}

bool AreFriends(Call& call, const QString& other) {
  return call.db.Any("SELECT 1 FROM friends WHERE user_id = ? AND other_id = ?", {call.me, other});
}

/// Accepts the other's request, and returns whether there was one.
bool TakeRequest(Call& call, const QString& other) {
  // Deleting the request is also the test for it: with no row to delete, nothing else is written.
  // If user 1 asked user 2, and user 2 calls this, row (1, 2) goes and friends gains (2, 1) and
  // (1, 2). Callers check AreFriends first, since this insert does not ignore rows that exist.
  if (!call.db.Run("DELETE FROM friend_requests WHERE user_id = ? AND other_id = ?", {other, call.me})) return false;
  call.db.Run("INSERT INTO friends VALUES (?, ?), (?, ?)", {call.me, other, other, call.me});
  Notify(call, other,
         {Action::OpenProfile, "New friend", CallerDid(call, "accepted your friend request"), {{"userId", call.me}}});
  return true;
}

void SendRequest(Call& call) {
  const QString other = OtherUser(call);
  if (Estranged(call, call.me, other)) throw Forbidden("This user cannot be added");
  // If the other user has already asked, the two requests meet and become a friendship at once.
  if (AreFriends(call, other) || TakeRequest(call, other)) return;
  // An ignored insert means the request was already waiting, so asking again does not notify the
  // receiver a second time.
  if (!call.db.Run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", {call.me, other})) return;
  NotifyIfWanted(call, other, "notify_requests",
                 {Action::OpenFriendRequests, "Friend request", CallerDid(call, "wants to be your friend")});
}

void AcceptRequest(Call& call) {
  const QString other = OtherUser(call);
  // Accepting twice succeeds, as the users are friends by then. The order matters, because
  // TakeRequest writes.
  if (!AreFriends(call, other) && !TakeRequest(call, other)) throw NotFound("No such friend request");
}

void EndFriendship(Call& call) {
  const QString other = OtherUser(call);
  // Fills the pairs (me, other) and (other, me) in both statements, so this also withdraws a
  // request or declines one.
  const QVariantList bothWays{call.me, other, other, call.me};
  call.db.Run("DELETE FROM friends WHERE (user_id, other_id) IN (VALUES (?, ?), (?, ?))", bothWays);
  call.db.Run("DELETE FROM friend_requests WHERE (user_id, other_id) IN (VALUES (?, ?), (?, ?))", bothWays);
}

void Block(Call& call) {
  // Friendship and waiting requests end first; the block itself is a single row, from the caller
  // to the other user. Unblock deletes that row and does not bring the friendship back.
  EndFriendship(call);
  call.db.Run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", {call.me, OtherUser(call)});
}

void Unblock(Call& call) {
  call.db.Run("DELETE FROM blocks WHERE user_id = ? AND other_id = ?", {call.me, OtherUser(call)});
}

QJsonArray FriendsOf(Call& call, const QString& userId) {
  return ProfilesJson(call, {"id IN (SELECT other_id FROM friends WHERE user_id = ?)", {userId}});
}

Row NamedUser(Call& call) {
  const QString id = call.Text("userId");
  // The caller's own profile is loaded directly, without the check that other users' ids go
  // through.
  return id == call.me ? LoadUser(call, id) : RequireAccount(call, id);
}

QJsonArray FriendsOfUser(Call& call) {
  const Row user = NamedUser(call);
  // A hidden list looks like an empty one to others, while its owner still sees it.
  return user.Flag("friends_hidden") && user.Id() != call.me ? QJsonArray() : FriendsOf(call, user.Id());
}

QJsonArray ReceivedRequests(Call& call) {
  return ProfilesJson(call, {"id IN (SELECT user_id FROM friend_requests WHERE other_id = ?)", {call.me}});
}

}  // namespace

void AddFriendRoutes(Router& router) {
  router.Add("GET /Me/Friends", Who::Any, [](Call& call) { return FriendsOf(call, call.me); });
  router.Add("GET /Me/FriendRequests", Who::Any, ReceivedRequests);
  router.Add("GET /Users/{userId}", Who::Any, [](Call& call) { return ProfileJson(call, NamedUser(call)); });
  router.Add("GET /Users/{userId}/Friends", Who::Any, FriendsOfUser);
  router.Add("POST /Users/{userId}/Friendship", Who::User, SendRequest);
  router.Add("DELETE /Users/{userId}/Friendship", Who::User, EndFriendship);
  router.Add("POST /Users/{userId}/Friendship/Accept", Who::User, AcceptRequest);
  router.Add("POST /Users/{userId}/Block", Who::User, Block);
  router.Add("DELETE /Users/{userId}/Block", Who::User, Unblock);
}
