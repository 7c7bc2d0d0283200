/*
 * Reads chats as the caller sees them and turns them into JSON. Both queries on `joined_chats` are
 * limited to rows whose viewer is the caller, so a chat of others looks the same as one that does
 * not exist. `ChatJson` needs such a row, because it reads columns that belong to the viewer, such
 * as the unread count.
 */
#include "model/chats.h"

#include "model/users.h"

Row FindChat(Call& call, const QString& id) {
  return call.db.One("SELECT * FROM joined_chats WHERE viewer = ? AND id = ?", {call.me, id});
}

Row RequireChat(Call& call, const QString& id) { return FindChat(call, id).OrThrow(NotFound("No such chat")); }

QJsonObject ChatJson(Call& call, const Row& chat) {
  const QString id = chat.Id();
  // `usersIds` and `users` are both built from this one list, which keeps them in the same order.
  const QStringList members = call.db.Texts("SELECT user_id FROM chat_members WHERE chat_id = ? ORDER BY rowid", {id});
  // The link password goes only to the chat's creator. The location name comes from the wall whose
  // id is the chat's own, not from `place_id`.
  return {{"id", id},
          {"partitionKey", id},
          {"creatorId", chat.Text("creator_id")},
          {"usersIds", QJsonArray::fromStringList(members)},
          {"users", JsonList(members, [&](const QString& user) { return ProfileJson(call, LoadUser(call, user)); })},
          {"title", chat.Text("title")},
          {"creationTime", TimeText(chat.Int("created_at"))},
          {"lastPostTime", TimeText(chat.Int("active_at"))},
          {"linkJoinPassword", chat.Text("creator_id") == call.me ? chat.Text("link_password") : QString()},
          {"locationName", call.db.One("SELECT name FROM walls WHERE id = ?", {id}).Text("name")},
          {"wallId", chat.Text("place_id")},
          {"notificationsOn", chat.Flag("notifications_on")},
          {"locationSharingOn", chat.Flag("shares_location")},
          {"unreadCount", chat.Int("unread")}};
}

QJsonArray ChatsJson(Call& call, const Filter& filter) {
  const Filter mine = Filter{"viewer = ?", {call.me}} & filter;
  const QString sql = "SELECT * FROM joined_chats WHERE " + mine.sql + " ORDER BY active_at DESC";
  return JsonList(call.db.All(sql, mine.values), [&](const Row& chat) { return ChatJson(call, chat); });
}
