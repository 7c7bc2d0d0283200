/*
 * Turns something the caller did into news for another user. `Push` queues an outbox row and one
 * delivery for each of the recipient's devices, and `Notify` adds an inbox row only if `Push`
 * accepted the recipient, so both follow the same rule on who hears nothing.
 */
#include "model/notifications.h"

#include "model/users.h"

bool Push(Call& call, const QString& userId, const Notice& notice) {
  if (userId == call.me || Estranged(call, userId, call.me)) return false;
  const QJsonObject data = Merged(notice.keys, {{"ActionType", QString::number(int(notice.action))}});
  call.db.Insert("outbox", {{"kind", "push"},
                            {"recipient", userId},
                            {"title", notice.title},
                            {"body", notice.text},
                            {"data", QString(WriteJson(data))},
                            {"created_at", call.now}});
  const QString frame = WriteJson(QJsonObject{{"title", notice.title}, {"body", notice.text}, {"data", data}});
  // A user without devices gets no delivery, yet the result is still true, so `Notify` keeps the
  // notice in the inbox.
  for (const QString& channel : call.db.Texts("SELECT channel FROM devices WHERE user_id = ?", {userId})) {
    call.deliveries.append({Delivery::Kind::Push, channel, frame});
  }
  return true;
}

void Notify(Call& call, const QString& userId, const Notice& notice) {
  if (!Push(call, userId, notice)) return;
  // `parameters` holds the notice's keys without the `ActionType` that `Push` adds, as the action
  // has a column of its own.
  call.db.Insert("notifications", {{"user_id", userId},
                                   {"actor_id", call.me},
                                   {"action", int(notice.action)},
                                   {"title", notice.title},
                                   {"text", notice.text},
                                   {"parameters", QString(WriteJson(notice.keys))},
                                   {"created_at", call.now}});
}

void NotifyIfWanted(Call& call, const QString& userId, const char* setting, const Notice& notice) {
  if (LoadUser(call, userId).Flag(setting)) Notify(call, userId, notice);
}

QString CallerDid(Call& call, const QString& deed) { return NameInSentence(LoadUser(call, call.me)) + ' ' + deed; }
