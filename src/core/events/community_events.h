#pragma once

#include "core/data/enums.h"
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
inline constexpr char EXPERIENCE_TYPE_CHANGED[] = "EVENT_COMMUNITY_EXPERIENCE_TYPE_CHANGED";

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

/// Carries `PostStatusEventArgs`.
inline constexpr char SET_POST_STATUS[] = "SetPostStatus";
/// Carries `CommunityPostPrivacyArgs`.
inline constexpr char CHANGE_PRIVACY[] = "Change_Privacy";

}  // namespace CommunityEvents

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
