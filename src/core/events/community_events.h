#pragma once

#include "core/data/community_data.h"
#include "core/data/community_member_data.h"
#include "core/data/enums.h"
#include "core/data/user_data.h"
#include "core/events/custom_event.h"
#include "engine/base/list.h"
#include "engine/json/record.h"

/// The named events that travel between a community's screens, and up to whoever opened its home.
namespace CommunityEvents {

inline constexpr char BACK[] = "EVENT_ON_COMMUNITY_BACK";
inline constexpr char DONE[] = "EVENT_ON_COMMUNITY_DONE";

inline constexpr char DETAILS_CHANGED[] = "EVENT_COMMUNITY_DETAILS_CHANGED";
inline constexpr char DATA_CHANGED[] = "EVENT_COMMUNITY_DATA_CHANGED";
inline constexpr char DATA_RELOAD[] = "EVENT_COMMUNITY_DATA_RELOAD";
inline constexpr char DATA_DELETE[] = "EVENT_COMMUNITY_DATA_DELETE";
inline constexpr char LEAVE_MEMBER[] = "EVENT_COMMUNITY_LEAVE_MEMEBER";

inline constexpr char REFRESH_MEMBERS[] = "EVENT_COMMUNITY_REFRESH_MEMBERS";
inline constexpr char ADD_MEMBERS[] = "EVENT_ADD_MEMBERS";
inline constexpr char MEMBER_ACTION[] = "EVENT_MEMBER_ACTION";
inline constexpr char MEMBER_REMOVE_CIRCLE[] = "EVENT_MEMBER_REMOVE_CIRCLE";

inline constexpr char DEFAULT_CIRCLES_UPDATED[] = "EVENT_DEFAULT_CIRCLES_UPDATED";
inline constexpr char CIRCLES_UPDATED[] = "EVENT_CIRCLES_UPDATED";
inline constexpr char CIRCLE_CREATED[] = "EVENT_CIRCLE_CREATED";
inline constexpr char CIRCLE_UPDATED[] = "EVENT_CIRCLE_UPDATED";
inline constexpr char CIRCLE_DETAILS_UPDATED[] = "EVENT_CIRCLE_DETAILS_UPDATED";
inline constexpr char CIRCLE_DELETED[] = "EVENT_CIRCLE_DELETED";

/// From the type editor to its opener, with `CommunityNewTypeArgs`.
inline constexpr char CREATE_NEW_TYPE[] = "CREATE_NEW_TYPE";
inline constexpr char DELETE_TYPE[] = "DELETE_TYPE";
/// From the circles chooser: the ticked ones, with `CommunityCirclesArgs`, or none when it closes unsaved.
inline constexpr char CIRCLES_CHOSEN[] = "Circles_Updated";
inline constexpr char CIRCLES_CANCELED[] = "Canceled";
/// From the chip of a member picked for a circle, with `RemoveCircleMemberArgs`.
inline constexpr char REMOVE_CIRCLE_MEMBER[] = "EVENT_REMOVE_CIRCLE_MEMBER";
/// Carries `ExperienceTypeEventArgs`.
inline constexpr char EXPERIENCE_TYPE_CHANGED[] = "EVENT_COMMUNITY_EXPERIENCE_TYPE_CHANGED";

/// Carries `PostStatusEventArgs`.
inline constexpr char SET_POST_STATUS[] = "SetPostStatus";
/// Carries `CommunityPostPrivacyArgs`.
inline constexpr char CHANGE_PRIVACY[] = "Change_Privacy";

}  // namespace CommunityEvents

/// The member whose row was pressed.
struct CommunityMemberArgs {
  Ref<CommunityMemberData> memberData;
};

/// The user whose tick a row of members to pick has changed.
struct MemberToggleArgs {
  Ref<UserProfileData> user;
  bool isSelected = false;
};

/// What the row of a member sends, with `CommunityMemberArgs`, or the row of a user to pick, with `MemberToggleArgs`.
namespace MemberRowEvents {

inline constexpr char SHOW_PROFILE[] = "ShowProfile";
inline constexpr char OPTION[] = "Option";
inline constexpr SharedEvent<CommunityMemberArgs> ACCEPT{"Accept"};
inline constexpr char DECLINE[] = "Decline";
inline constexpr SharedEvent<MemberToggleArgs> SELECT_TOGGLE{"SelectToggle"};

}  // namespace MemberRowEvents

/// What an admin has done to a member.
struct CommunityMemberManageArgs {
  enum class ActionType { Delete, Demote, Promote };

  Ref<CommunityMemberData> memberData;
  ActionType actionType = ActionType::Delete;
};

/// The member whose chip was removed.
struct RemoveCircleMemberArgs {
  Ref<CommunityMemberData> communityMemberData;
};

/// The circles that were ticked, by their identifiers.
struct CommunityCirclesArgs {
  List<QString> Circles;
};

/// What the type editor did with a type.
struct CommunityNewTypeArgs {
  enum class ChangeType { None, New, Edit, Delete };

  Ref<ExperienceTypeData> data;
  ChangeType changeType = ChangeType::None;
};

/// The experience type that the user chose to see; none stands for all.
struct ExperienceTypeEventArgs {
  Ref<ExperienceTypeData> experienceTypeData;
};

/// Who may see the experience that is being written.
struct CommunityPostPrivacyArgs {
  CommunityPostVisibility Privacy = CommunityPostVisibility::Everyone;
  List<QString> SpecificMembers;
  List<QString> SpecificCircles;
};

/// A member's new answer to an experience; also the body that tells the server.
struct PostStatusEventArgs {
  PostStatus postStatus = PostStatus::Unspecified;

  RECORD(PostStatusEventArgs, postStatus)
};
