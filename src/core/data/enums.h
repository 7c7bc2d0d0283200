#pragma once

#include "engine/text/named_enum.h"

// These numbers travel to the server and lie in stored records: never change one.

NAMED_ENUM(PostType, int, Post = 0, PrivatePost = 1, Event = 2)
NAMED_ENUM(PostPrivacyOptions, quint8, Everyone = 0, Friends = 1, Count = 2)
NAMED_ENUM(MediaType, quint8, Photo = 0, Video = 1, Live = 2, Gif = 3)
/// A member's answer to an experience.
NAMED_ENUM(PostStatus, int, Unspecified = 0, NotInterested = 1, Interested = 2, Going = 3)
/// `Down` pages to older items at the end of a list, `Up` to newer ones at its front.
NAMED_ENUM(WallPostsDirection, int, Down = 0, Up = 1)

NAMED_ENUM(WallType, int, Public = 0, Friends = 1, Broadcast = 2, Underground = 3)
NAMED_ENUM(WallStructure, int, CommunityHome = 0, Building = 1, Pin = 2)
NAMED_ENUM(WallIntegrationItemViewType, int, Event = 0, Discount = 1, Movie = 2)
NAMED_ENUM(WallIntegrationItemValidityType, int, Active = 0, Retired = 1)

NAMED_ENUM(CommunityPrivacy, int, Hidden = 0, Private = 1, Public = 2)
NAMED_ENUM(CommunityPostVisibility, int, Everyone = 0, CommunityMembers = 1, SpecifiedList = 2, SpcecifiedCircles = 3)
NAMED_ENUM(CommunityCirclePrivacy, int, AdminsOnly = 0, CircleMembers = 1, Everyone = 2)
NAMED_ENUM(CommunityCircleType, int, CustomizedList = 0, CommunityAdmins = 1, Everyone = 2)
NAMED_ENUM(CircleViewType, int, AddCircle = 0, EditCircle = 1)

NAMED_ENUM(UserProfileType, int, Personal = 0, Business = 1)
NAMED_ENUM(UserGender, int, Unknown = 0, Male = 1, Female = 2, Other = 3)
NAMED_ENUM(UserFriendshipStatus, int, None = 0, Friends = 1, FriendRequestSent = 2, FriendRequestReceived = 3,
           Count = 4)
NAMED_ENUM(TirvoAnounceType, quint8, Hidden = 0, None = 1, Prize = 2, Winners = 3)
/// Where a callout points.
NAMED_ENUM(CalloutItemType, int, None = -1, PlusIcon = 0, FriendConversationsIcon = 1, ProfileButton = 2,
           PostDropOnMap = 3, InNewPostPage = 4, HighlightingShareButton = 5, HqIcon = 6)

NAMED_ENUM(BuildCompareResult, int, Unknown = -1, NoNeedUpdate = 0, RecommendedUpdate = 1, NeedUpdate = 2)
NAMED_ENUM(MapSource, int, GoogleMaps = 0, OpenStreetMaps = 1, Custom = 2)

/// What a notification opens. The names are also the commands of deep links.
NAMED_ENUM(NotificationActionType, int, DisplayOnly = 0, OpenFriendRequestsPage = 100, GoToMapLocation = 101,
           OpenUserProfile = 200, OpenWall = 300, OpenWallOnSpecificPost = 301, OpenPostContent = 400,
           OpenHashtagPosts = 500, CommunityNewExperience = 600, CommunityUpdateExperience = 601,
           CommunityCommentExperience = 602, CommunityNewPost = 603, CommunityNewMember = 604,
           CommunityUpcomingExperience = 606, InviteToChat = 1000, InviteToCommunity = 1001)
