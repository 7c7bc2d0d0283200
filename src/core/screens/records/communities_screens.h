#pragma once

#include <optional>

#include "core/data/community_data.h"
#include "core/data/community_member_data.h"
#include "core/data/enums.h"
#include "core/data/geo.h"
#include "core/data/post_data.h"
#include "core/data/wall_data.h"
#include "core/events/custom_event.h"
#include "core/helpers/popup_paths.h"

// Several screens are opened with the same fields; each still has a record of its own, which names its popup.

/// The record of a screen about one community.
template <const char* Id>
struct OneCommunityArgs {
  static constexpr auto ID = Id;

  Ref<CommunityData> community;
};

/// The record of a screen about one community that tells `listener` what it changed.
template <const char* Id>
struct CommunityListenerArgs {
  static constexpr auto ID = Id;

  Ref<CommunityData> community;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Browse/V3CommunityBrowse": a community's home; `listener`, when there is one, hears that the user left
/// it or that it changed or went.
using CommunityBrowseArgs = CommunityListenerArgs<Constants::POPUP_COMMUNITIES_BROWSE>;
/// "Communities/Browse/V3CommunityDetailsManage": edits a community's title, description, colour and picture.
using CommunityDetailsManageArgs = CommunityListenerArgs<Constants::POPUP_COMMUNITIES_MANAGE_DETAILS>;
/// "Communities/Browse/V3CommunityPrivacyManage": edits a community's privacy level.
using CommunityPrivacyManageArgs = CommunityListenerArgs<Constants::POPUP_COMMUNITIES_MANAGE_PRIVACY>;
/// "Communities/Browse/V3CommunityExperienceManage": changes a community's experience types and saves them at once.
using CommunityExperienceManageArgs = CommunityListenerArgs<Constants::POPUP_COMMUNITIES_MANAGE_EXPERIENCE>;
/// "Communities/Browse/V3CommunityDeleteConfirmation": deletes a community once the user has typed the word.
using CommunityDeleteConfirmationArgs = CommunityListenerArgs<Constants::POPUP_COMMUNITIES_DELETE_CONFIRMATION>;

/// "Communities/Browse/V3CommunityNotifications": the switches for what a community may notify the user of.
using CommunityNotificationsArgs = OneCommunityArgs<Constants::POPUP_COMMUNITIES_NOTIFICATIONS>;
/// "Communities/Browse/V3CommunityInviteMember": a community's invitation link, to copy, share or renew.
using CommunityInviteMemberArgs = OneCommunityArgs<Constants::POPUP_COMMUNITIES_INVITE_MEMBERS>;
/// "Communities/Join/V3CommunityJoin": presents a community to a stranger, who can join it or ask to.
using CommunityJoinArgs = OneCommunityArgs<Constants::POPUP_COMMUNITIES_JOIN>;
/// "Communities/Join/V3CommunityJoinAccept": welcomes a new member of a community.
using CommunityAcceptJoinArgs = OneCommunityArgs<Constants::POPUP_COMMUNITIES_ACCEPT_JOIN>;

/// "Communities/Create/V3CommunityCreate": the wizard that founds a community at a map point, and tells `listener`.
struct CommunityCreateArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_CREATE;

  Weak<ICustomEventListener> listener;
  /// The place at the point, or none; the wizard does not read it.
  Ref<SimpleWallData> wall;
  LatLongAltitude position;
};

/// "Communities/Create/V3CommunityNewType": edits one experience type in place, or makes a new one when there is none.
struct CommunityNewTypeScreenArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_CREATE_NEW_TYPE;

  Weak<ICustomEventListener> listener;
  Ref<ExperienceTypeData> type;
};

/// "Communities/Create/V3CommunityPostPrivacy": chooses who may see an experience, and tells `listener`.
struct CommunityPostPrivacyScreenArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_CHANGE_PRIVACY;

  Weak<ICustomEventListener> listener;
  Ref<CommunityData> community;
  CommunityPostVisibility current = CommunityPostVisibility::Everyone;
};

/// "Communities/Circles/V3CommunityChooseCircles": ticks the circles that may see an experience.
struct CommunityChooseCirclesArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_CHOOSE_CIRCLE;

  Ref<CommunityData> community;
  /// The identifiers of the circles ticked when it opens.
  List<QString> tickedIds;
};

/// "Communities/Browse/V3CommunityBrowseManage": the menu of a community, which relays its screens' news to
/// `listener`.
struct CommunityBrowseManageArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_BROWSE_MANAGE;

  Ref<CommunityData> community;
  /// Handed on to the members screen; fetched there when none.
  std::optional<List<Ref<CommunityMemberData>>> members;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Browse/V3CommunityMembers": a community's circles and, for an admin who edits, its requests to join.
struct CommunityMembersArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_MEMBERS;

  Ref<CommunityData> community;
  /// Fetched when none.
  std::optional<List<Ref<CommunityMemberData>>> members;
  bool editMode = false;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Browse/V3CommunityMembersSearch": finds people by name and adds those who are picked.
struct CommunityMembersSearchArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_SEARCH_MEMBERS;

  Ref<CommunityData> community;
  /// Left out of the results.
  List<Ref<CommunityMemberData>> members;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Browse/V3CommunityManageMembers": promotes, demotes or removes a member.
struct CommunityManageMemberArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_MANAGE_MEMBERS;

  Ref<CommunityData> community;
  Ref<CommunityMemberData> member;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Circles/V3CommunityCirclesManageMember": removes a member from a custom circle or from the community.
struct CommunityCircleManageMemberArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_CIRCLE_MANAGE_MEMBERS;

  Ref<CommunityData> community;
  Ref<CommunityCircleData> circle;
  Ref<CommunityMemberData> member;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Circles/V3CommunityCircleMembers": the members of one circle, where an admin who edits manages them.
struct CommunityCircleMembersArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_MEMBERS_CIRCLE;

  Ref<CommunityData> community;
  List<Ref<CommunityMemberData>> members;
  bool editMode = false;
  Ref<CommunityCircleData> circle;
  List<Ref<CommunityMemberData>> circleMembers;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Circles/V3CommunityCircleAddMembers": picks members for a new circle, or for `circle`.
struct CommunityCircleAddMembersArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_CIRCLE_ADD_MEMBERS;

  CircleViewType viewType = CircleViewType::AddCircle;
  Ref<CommunityData> community;
  /// Those who may be picked.
  List<Ref<CommunityMemberData>> members;
  Weak<ICustomEventListener> listener;
  /// None for a new circle.
  Ref<CommunityCircleData> circle;
  List<Ref<CommunityMemberData>> circleMembers;
};

/// "Communities/Circles/V3CommunityCircleEditDetails": names a circle, sets who sees it, and creates, saves or
/// deletes it.
struct CommunityCircleEditDetailsArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_CIRCLE_EDIT_DETAILS;

  CircleViewType viewType = CircleViewType::AddCircle;
  Ref<CommunityData> community;
  Ref<CommunityCircleData> circle;
  Weak<ICustomEventListener> listener;
};

/// "Communities/Experiences/V3CommunityExperienceRSVPPopup": lets a member answer an experience.
struct CommunityExperienceRSVPArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_EXPERIENCE_RSVP;

  /// The member's present answer.
  PostStatus status = PostStatus::Unspecified;
};

/// "Communities/Experiences/V3CommunityExperienceActionsPopup": reports or deletes an experience.
struct CommunityExperienceActionsArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_EXPERIENCE_ACTIONS;

  Ref<SimpleWallData> wall;
  Ref<PostData> experience;
  Ref<CommunityData> community;
  Ref<ExperienceTypeData> experienceType;
};

/// "Communities/Experiences/Attendees/V3CommunityExperienceAttendeesPopup": who has answered an experience.
struct CommunityExperienceAttendeesArgs {
  static constexpr auto ID = Constants::POPUP_COMMUNITIES_EXPERIENCE_ATTENDEES;

  Ref<CommunityData> community;
  Ref<PostData> experience;
};
