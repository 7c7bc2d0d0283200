#pragma once

#include "core/data/community_member_data.h"

using Members = List<Ref<CommunityMemberData>>;

/// The values of a member's `memberType` that the app writes. Only the first means anything.
namespace MemberType {
inline constexpr char ADMIN[] = "Admin";
inline constexpr char DEMOTED[] = "Members";
inline constexpr char ADDED[] = "Member";
}  // namespace MemberType

inline bool IsAdmin(const Ref<CommunityMemberData>& member) {
  return member && member->memberType == MemberType::ADMIN;
}

/// A test for `Find`, `Any` and `RemoveIf` on a list of members.
inline auto HasUserId(const QString& userId) {
  return [userId](const Ref<CommunityMemberData>& member) { return member && member->userId == userId; };
}

inline QString MemberCountText(int count) { return QString("%1 member(s)").arg(count); }
