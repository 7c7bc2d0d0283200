#pragma once

#include "core/data/conversation_data.h"

using UserList = List<Ref<UserProfileData>>;

/// Who is who in a chat.
namespace ChatMembers {
/// Absent when nobody in the list has that id.
Ref<UserProfileData> Find(const UserList& users, const QString& id);
/// Absent when the creator is no longer a member.
inline Ref<UserProfileData> Creator(const ConversationData& chat) { return Find(chat.users, chat.creatorId); }
List<QString> Ids(const UserList& users);
/// Whether this is the id of the signed-in user.
bool IsMe(const QString& id);
inline bool IsMe(const Ref<UserProfileData>& user) { return user && IsMe(user->id); }
}  // namespace ChatMembers
