#pragma once

#include "api/call.h"

/// The chat with the caller's own settings in it; empty unless the caller is a member.
Row FindChat(Call& call, const QString& id);
/// The same, or 404.
Row RequireChat(Call& call, const QString& id);
/// `ConversationData` for a row of `RequireChat`.
QJsonObject ChatJson(Call& call, const Row& chat);
/// The caller's chats that pass the filter, the one with the latest message first.
QJsonArray ChatsJson(Call& call, const Filter& filter);
