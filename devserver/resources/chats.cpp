/*
 * Runs group chats that are tied to a place: creating, moving and renaming them, choosing members,
 * joining by link and setting personal switches. Handlers find the chat through JoinedChat, or
 * through OwnChatId where only the creator may act; Join alone reads the row directly, as its
 * caller is not yet a member. Both invited and joining users pass through AddMembers, which holds
 * the rules on who fits in. A chat and its wall have the same id, so some changes go to the wall
 * and some to the chat.
 */
#include "model/chats.h"

#include "base/secrets.h"
#include "model/users.h"
#include "model/walls.h"
#include "resources/routes.h"

namespace {

// Counts the creator too: a chat holds the creator and 14 others, and the sixteenth member is
// refused.
constexpr int MOST_MEMBERS = 15;

Row JoinedChat(Call& call) { return RequireChat(call, call.Text("conversationId")); }

QJsonObject Describe(Call& call) { return ChatJson(call, JoinedChat(call)); }

// Membership is checked first, by JoinedChat, so Forbidden is only reached by callers who can
// already see the chat.
QString OwnChatId(Call& call) {
  const Row chat = JoinedChat(call);
  if (chat.Text("creator_id") != call.me) throw Forbidden("Only the creator may do this");
  return chat.Id();
}

// Adds users who may already be members; for those the insert is ignored and their switches stay
// as they are. Being added also clears an earlier removal, which lets the user come back by link
// later.
void AddMembers(Call& call, const QString& chatId, const QStringList& userIds) {
  for (const QString& userId : userIds) {
    if (Estranged(call, call.me, RequireAccount(call, userId).Id())) throw Forbidden("This user cannot be added");
    call.db.Run("INSERT OR IGNORE INTO chat_members (chat_id, user_id) VALUES (?, ?)", {chatId, userId});
    call.db.Run("DELETE FROM chat_removals WHERE chat_id = ? AND user_id = ?", {chatId, userId});
  }
  // Counted after the inserts, so that repeated ids and present members are not counted twice. The
  // exception undoes the rows added above: 14 members plus 2 new ones make 16, and neither gets
  // in.
  if (call.db.Number("SELECT count(*) FROM chat_members WHERE chat_id = ?", {chatId}) > MOST_MEMBERS) {
    throw BadRequest("The chat is full");
  }
}

QJsonObject Create(Call& call) {
  const Fields body = call.Body();
  const std::optional<GeoPoint> location = body.Point("location");
  if (!location) throw BadRequest("A location is required");
  const Row place = WallAt(call, *location);
  // The wall comes first because its id becomes the chat's id; Delete and Move depend on the two
  // being equal.
  const QString id = CreateWall(call, "chat", PlaceOf(place));
  call.db.Insert("chats", {{"id", id},
                           {"place_id", place.Id()},
                           {"creator_id", call.me},
                           {"title", body.Text("title", Limit::TITLE)},
                           {"link_password", NewToken()},
                           {"created_at", call.now}});
  // The creator is an ordinary row in chat_members and goes first. If "users" names the creator
  // again, the repeat is ignored.
  AddMembers(call, id, QStringList(call.me) + body.Texts("users"));
  return ChatJson(call, RequireChat(call, id));
}

// Removes the wall rather than the row in chats, as DeleteAccount does for a user's chats.
void Delete(Call& call) { call.db.Run("DELETE FROM walls WHERE id = ?", {OwnChatId(call)}); }

void SetTitle(Call& call) { call.db.Update("chats", OwnChatId(call), {{"title", call.Text("value", Limit::TITLE)}}); }

QJsonObject Move(Call& call) {
  const QString id = OwnChatId(call);
  const Row place = WallAt(call, *call.Point("point"));
  // The position lives in two places, the wall and the chat's place_id, and both have to change
  // together.
  MoveWall(call, id, PlaceOf(place));
  call.db.Update("chats", id, {{"place_id", place.Id()}});
  return Describe(call);
}

void Invite(Call& call) {
  const QString id = OwnChatId(call);
  AddMembers(call, id, ReadTexts(call.Json(), "users"));
}

void RemoveMembers(Call& call) {
  const QString id = OwnChatId(call);
  for (const QString& userId : ReadTexts(call.Json(), "users")) {
    if (userId == call.me) throw BadRequest("The creator cannot be removed");
    // A removal is recorded only if a member was really deleted, so naming a stranger here does
    // not bar that person from the link.
    if (call.db.Run("DELETE FROM chat_members WHERE chat_id = ? AND user_id = ?", {id, userId})) {
      call.db.Run("INSERT OR IGNORE INTO chat_removals VALUES (?, ?)", {id, userId});
    }
  }
}

// Replaces the password that Join compares, so links with the old one stop working while present
// members stay.
QJsonObject RenewLink(Call& call) {
  call.db.Update("chats", OwnChatId(call), {{"link_password", NewToken()}});
  return Describe(call);
}

/// A wrong password and a removed member get the same 404 as a stranger, who learns nothing of the chat.
QJsonObject Join(Call& call) {
  // This may find nothing, hence the test of chat before its password is read. In every case the
  // answer comes from Describe, which decides by membership, so a present member gets the chat
  // even with an outdated link.
  const Row chat = call.db.One("SELECT * FROM chats WHERE id = ?", {call.Text("conversationId")});
  const auto removed = "SELECT 1 FROM chat_removals WHERE chat_id = ? AND user_id = ?";
  if (chat && SameSecret(chat.Text("link_password"), call.Text("secureString")) &&
      !call.db.Any(removed, {chat.Id(), call.me})) {
    AddMembers(call, chat.Id(), {call.me});
  }
  return Describe(call);
}

/// A handler that sets one of the caller's own switches in the chat.
auto Switch(const char* column, bool on) {
  return [=](Call& call) {
    const QString sql = QString("UPDATE chat_members SET %1 = ? WHERE chat_id = ? AND user_id = ?").arg(column);
    call.db.Run(sql, {on, JoinedChat(call).Id(), call.me});
  };
}

}  // namespace

void AddChatRoutes(Router& router) {
  router.Add("GET /Conversations", Who::Any, [](Call& call) { return ChatsJson(call, {"1"}); });
  router.Add("POST /Conversations", Who::User, Create);
  router.Add("GET /Conversations/{conversationId}", Who::Any, Describe);
  router.Add("DELETE /Conversations/{conversationId}", Who::User, Delete);
  router.Add("POST /Conversations/{conversationId}/Title", Who::User, SetTitle);
  router.Add("POST /Conversations/{conversationId}/Location", Who::User, Move);
  router.Add("POST /Conversations/{conversationId}/Members", Who::User, Invite);
  router.Add("DELETE /Conversations/{conversationId}/Members", Who::User, RemoveMembers);
  router.Add("POST /Conversations/{conversationId}/RenewLink", Who::User, RenewLink);
  router.Add("POST /Conversations/{conversationId}/Join", Who::User, Join);
  router.Add("POST /Conversations/{conversationId}/Mute", Who::User, Switch("notifications_on", false));
  router.Add("POST /Conversations/{conversationId}/Unmute", Who::User, Switch("notifications_on", true));
  router.Add("POST /Conversations/{conversationId}/EnableLocationSharing", Who::User, Switch("shares_location", true));
  router.Add("POST /Conversations/{conversationId}/DisableLocationSharing", Who::User,
             Switch("shares_location", false));
}
