/*
 * Finds users and their ids in a list that may have null entries, and compares an id with the
 * signed-in user's.
 */
#include "chats/messages/chat_members.h"

#include "core/profile/i_user_profile.h"
#include "engine/scene/container.h"

Ref<UserProfileData> ChatMembers::Find(const UserList& users, const QString& id) {
  return users.Find([&](const auto& user) { return user && user->id == id; });
}

List<QString> ChatMembers::Ids(const UserList& users) {
  List<QString> ids;
  for (const auto& user : users) {
    // Null users are skipped, so the result can be shorter than the list and its indexes may
    // differ.
    if (user) ids.push_back(user->id);
  }
  return ids;
}

bool ChatMembers::IsMe(const QString& id) { return Inject<IUserProfile>()->UserId() == id; }
