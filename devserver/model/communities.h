#pragma once

#include "api/call.h"
#include "model/notifications.h"

enum CommunityPrivacy { HIDDEN_COMMUNITY, PRIVATE_COMMUNITY, PUBLIC_COMMUNITY };
enum CircleType { CUSTOM_CIRCLE, ADMINS_CIRCLE, EVERYONE_CIRCLE };
enum CirclePrivacy { SEEN_BY_ADMINS, SEEN_BY_CIRCLE, SEEN_BY_EVERYONE };
/// The bits of a member's notification mask that the server acts on.
enum CommunityNews { EXPERIENCE_NEWS = 1, COMMENT_NEWS = 4, POST_NEWS = 8, MEMBER_NEWS = 16 };
enum class Role { Outsider, Member, Admin };

/// The community whose home the wall is, or none.
Row CommunityOfWall(Call& call, const QString& wallId);
Role RoleOf(Call& call, const Row& community, const QString& userId);
/// 403 when the caller's role is lower.
void RequireRole(Call& call, const Row& community, Role lowest);
/// Whether the community exists for the caller: a hidden one does not for those outside it.
bool IsKnown(Call& call, const Row& community);
/// 404 for a community that is not known to the caller.
const Row& RequireKnown(Call& call, const Row& community);
/// The community of the parameter `communityId`, for a caller of at least that role.
Row RequireCommunity(Call& call, Role lowest);

/// Makes the user a member, unless they are one, and tells the others.
void Admit(Call& call, const Row& community, const QString& userId, const QString& invitedBy);
/// The members who want this kind of news.
QStringList Subscribers(Call& call, const Row& community, CommunityNews news);
Notice CommunityNotice(const Row& community, Action action, const QString& text);

void AddExperienceType(Call& call, const QString& communityId, const Fields& type, bool isDefault = false);
/// The columns of an experience type or a circle that its editor sets.
Database::Columns CaptionColumns(const Fields& body);
/// 404 unless the community has the type.
Row RequireExperienceType(Call& call, const Row& community, const QString& typeId);

QJsonObject CommunityJson(Call& call, const Row& community);
/// The communities that pass the filter, which may also name `latitude` and `longitude` of the home.
QJsonArray CommunitiesJson(Call& call, const Filter& filter);
Filter JoinedByCaller(Call& call);
QJsonObject ExperienceTypeJson(Call& call, const Row& type);
/// `CommunityMemberData` of the members that pass the filter.
QJsonArray MembersJson(Call& call, const Filter& filter);
