/*
 * Gives popup templates and toasts compile-time names, so that code refers to a constant instead
 * of repeating the text. The values are plain character arrays, so the compiler accepts any of
 * them wherever text is taken and cannot tell whether a template of that name exists. A value and
 * its template therefore have to be renamed together. Versions such as V2 and V3 and subfolders
 * are part of the value, and the constant's own name does not reliably repeat them. Being inline,
 * each constant is one object across the program, however many sources include it.
 */
#pragma once

/// The templates of the popups, relative to the content folder "UI/".
namespace Constants {

// The home screen and shared popups
inline constexpr char POPUP_NAME_ABOUT[] = "V2AboutPopup";
inline constexpr char POPUP_NAME_WEBVIEW[] = "V2WebViewPopup";
inline constexpr char POPUP_NAME_STATE_LEADERBOARD[] = "V2StateLeaderboardPopup";
inline constexpr char POPUP_NAME_POPUP_MORE_PROFILE_V2[] = "V2MoreProfilePopup";
// This value spells out "UI/" itself, unlike its neighbours. Putting the content folder in front
// of it again would give "UI/UI/PopupTools/PopupDragPanel".
inline constexpr char UITOOL_POPUP_DRAG_PANEL[] = "UI/PopupTools/PopupDragPanel";
inline constexpr char POPUP_NAME_GENERIC_POPUP[] = "V2GenericNotice";
// A separate template beside the V2 notice, not a replacement for it: both names stay valid, and a
// change to one template leaves the other as it is.
inline constexpr char POPUP_NAME_GENERIC_POPUP_V3[] = "V3GenericNotice";
inline constexpr char POPUP_NAME_GENERIC_ACTION[] = "V2GenericAction";
inline constexpr char POPUP_NAME_CAPTURE_OR_LIBRARY_SELECTOR_V2[] = "V2CaptureOrLibrarySelectorPopup";
inline constexpr char POPUP_NAME_HOMEPANEL[] = "V3HomePanel";
inline constexpr char POPUP_NAME_HOMETUTORIAL[] = "Tutorial/V3HomeTutorial";
// Two folders deep. The path uses forward slashes and has no leading slash, so it can be appended
// directly to a folder that ends in one.
inline constexpr char POPUP_NAME_DATETIME_PICKER[] = "PopupTools/DatePicker/DateTimePicker";
inline constexpr char POPUP_NAME_POPUP_FULLSCREEN_VIEWER[] = "V2FullScreenViewer";
inline constexpr char POPUP_NAME_POPUP_PREVIEW_IMAGE[] = "V2PreviewImagePopup";
inline constexpr char POPUP_BUILD_NEED_UPDATE[] = "V2BuildNeedUpdatePopup";
inline constexpr char POPUP_TOOL_TIP_INDICATORS[] = "ToolTips/V3ToolTipIndicators";

// The toasts, which the popup manager makes from templates of its own
inline constexpr char POPUP_MESSAGE_TOAST[] = "MessageToast";
// The toast values carry neither a version nor a folder, so they do not follow the pattern of the
// popup names around them.
inline constexpr char POPUP_WARNING_TOAST[] = "WarningToast";
inline constexpr char POPUP_CLICKABLE_TOAST[] = "ClickableToast";
inline constexpr char POPUP_FEEDBACK_TOAST[] = "FeedbackToast";

// Walls and posts
inline constexpr char POPUP_NAME_WALL_POST_SHARE[] = "V2WallPanelPostShare";
inline constexpr char POPUP_NAME_CHECKIN_PANEL_V2[] = "V2CheckinPanel";
// This whole value is also the start of "V2WallPanelPostShare", "V2WallPanelPostProperties" and
// "V2WallPanelComments". Code that tells popups apart has to compare complete names, because a
// test for the beginning would take those three for the wall itself.
inline constexpr char POPUP_NAME_WALLPANEL_V2[] = "V2WallPanel";
inline constexpr char POPUP_NAME_WALL_CHOICE[] = "V2WallChoices";
inline constexpr char POPUP_NAME_WALLPANEL_NEWPOST[] = "Posts/V3WallPanelNewPost";
inline constexpr char POPUP_NAME_POST_PROPERTIES_V2[] = "V2WallPanelPostProperties";
inline constexpr char POPUP_NAME_WALLPANEL_COMMENTS_V2[] = "V2WallPanelComments";
// Differs from the V2 comments panel above in folder, version and name, so switching between the
// two means changing the constant, not just a number in the text.
inline constexpr char POPUP_NAME_POST_COMMENTS[] = "Posts/V3PostCommentsPanel";
inline constexpr char POPUP_NAME_LIKES_V2[] = "V2LikesPopup";
inline constexpr char POPUP_NAME_POPUP_REPORT[] = "V2SendReport";
// Ends in "PopUp" with a capital U, where most values here have "Popup". The case has to match the
// template's name exactly wherever names are case-sensitive.
inline constexpr char POPUP_NAME_CREATE_POST_AT_POSITION[] = "Posts/V3CreatePostAtPositionPopUp";
inline constexpr char POPUP_INTEGRATIONS_POPUP[] = "V2IntegrationsPopup";

// Signing in and up, whose screens are the states of a machine
inline constexpr char POPUP_NAME_LOGIN[] = "Authentication/Login";
// Begins with the complete value of `POPUP_NAME_LOGIN`, so the two can be told apart only by
// comparing the full text.
inline constexpr char POPUP_NAME_LOGIN_RESET_PASSWORD[] = "Authentication/LoginResetPassword";
// The sign-up screen. `POPUP_NAME_EMAIL_VERIFICATION_CODE` below names a different template,
// outside the "Authentication/" folder.
inline constexpr char POPUP_NAME_SIGN_UP_EMAIL_VERIFICATION[] = "Authentication/EmailVerification";
inline constexpr char POPUP_NAME_ONE_TIME_ACCESS[] = "Authentication/OneTimeAccess";
inline constexpr char POPUP_NAME_COMPLETE_PROFILE[] = "Authentication/CompleteProfile";

// Accounts, profiles and friends
inline constexpr char POPUP_NAME_POPUP_USER_REPORT_USER[] = "PopupUserReportUser";
inline constexpr char POPUP_NAME_CHANGE_PASSWORD[] = "V2UserChangePasswordPopup";
inline constexpr char POPUP_NAME_CHANGE_EMAIL[] = "V2UserChangeEmailPopup";
// Another value that ends in "PopUp" with a capital U; the phone counterpart on the next line ends
// in "Popup".
inline constexpr char POPUP_NAME_EMAIL_VERIFICATION_CODE[] = "V2EmailVerificationPopUp";
inline constexpr char POPUP_NAME_PHONE_VERIFICATION[] = "V2PhoneVerificationPopup";
inline constexpr char POPUP_NAME_ENTER_PHONE_NUMBER[] = "V2EnterPhoneNumberPopup";
inline constexpr char POPUP_NAME_POPUP_PROFILE_FRIENDS_V2[] = "V2ProfileFriendsPanel";
inline constexpr char POPUP_NAME_POPUP_SUGGESTED_FRIENDS[] = "V2SuggestedFriendsPanel";
// Extends the value above with "SignUp". The constant's name spells that part differently, so a
// search for one spelling does not find the other.
inline constexpr char POPUP_NAME_POPUP_SUGGESTED_FRIENDS_FOR_SUGNUP[] = "V2SuggestedFriendsPanelSignUp";
// Also the beginning of the share and editor values below, so a match on the beginning alone would
// confuse the three.
inline constexpr char POPUP_NAME_USER_PROFILE[] = "V2UserProfile";
inline constexpr char POPUP_NAME_USER_PROFILE_SHARE[] = "V2UserProfileShare";
inline constexpr char POPUP_NAME_USER_PROFILE_EDITOR[] = "V2UserProfileEditorPopup";
inline constexpr char POPUP_NAME_USER_BIRTHDAY_PICKER[] = "V2UserBirthdayPickerPopup";
inline constexpr char POPUP_NAME_PHONE_CODE_PICKER[] = "V2PhoneCodePickerPopup";
inline constexpr char POPUP_NAME_REQUEST_CONTACTS[] = "V2RequestContactsPopup";
inline constexpr char POPUP_NAME_USER_FRIENDS_PENDING_POPUP[] = "V2ProfileFriendsPendingPanel";
inline constexpr char POPUP_NAME_USER_FRIENDS_OPTIONS_POPUP[] = "V2ProfileFriendsOptions";
inline constexpr char POPUP_NAME_FAVORITE_PLACES[] = "V2FavoritePlacesPopup";
inline constexpr char POPUP_BLOCK_USER_REQUEST[] = "V2BlockThisUser";
// The signed-in and guest menus are two templates, so an entry added to one does not appear in the
// other.
inline constexpr char POPUP_NAME_USER_MENU[] = "V3UserMenuPopup";
inline constexpr char POPUP_NAME_GUEST_USER_MENU[] = "V3GuestUserMenuPopup";
inline constexpr char POPUP_NAME_FAVORITE_BUILDING_VIEW[] = "V2FavoriteBuildingViewPopup";
// The list of favourites and its empty state are separate popups, so the caller has to choose
// between this one and `POPUP_NAME_FAVORITE_PLACES`.
inline constexpr char POPUP_NAME_FAVORITE_PLACES_EMPTY[] = "V2EmptyFavListPopup";
inline constexpr char POPUP_NAME_USER_HOME_NOTIFICATION[] = "V2UserHomeNotification";
inline constexpr char POPUP_NAME_NOTIFICATION_SETTINGS[] = "V2NotificationSettings";
// Not to be confused with "V2MoreProfilePopup", which `POPUP_NAME_POPUP_MORE_PROFILE_V2` names.
inline constexpr char POPUP_NAME_MORE[] = "V2MorePopup";
inline constexpr char POPUP_NAME_LOGOUT[] = "V2LogoutPopup";
inline constexpr char POPUP_NAME_DELETE_ACCOUNT[] = "V2DeleteAccountPopup";
inline constexpr char POPUP_NAME_SEND_FEEDBACK[] = "V2SendFeedbackPopup";

// Feed, highlights and search
inline constexpr char POPUP_NAME_SEARCH_BUILDING_VIEW[] = "V2SearchBuildingViewPopup";
// The constant without a suffix holds the V3 template, and the one below with "_V2" holds the
// older-numbered one. Go by the value when choosing between them.
inline constexpr char POPUP_NAME_WALL_EXPLORE_NEARBY[] = "Explore/V3ExploreWall";
inline constexpr char POPUP_NAME_WALL_EXPLORE_NEARBY_V2[] = "V2WallExploreNearby";
// The four values that follow all start with this one, so "V2HighlightsEmpty" would pass a test
// for names that begin with "V2Highlights".
inline constexpr char POPUP_NAME_HIGHLIGHTS[] = "V2Highlights";
inline constexpr char POPUP_NAME_HIGHLIGHTS_EMPTY[] = "V2HighlightsEmpty";
inline constexpr char POPUP_NAME_HIGHLIGHTS_TUTORIAL[] = "V2HighlightsTutorial";
inline constexpr char POPUP_NAME_HIGHLIGHT_JOURNEY[] = "V2HighlightsUserJourney";
inline constexpr char POPUP_NAME_HIGHLIGHT_EXPLORE[] = "V2HighlightsExplore";
inline constexpr char POPUP_NAME_SEARCH_POPUP[] = "V2SearchPopup";
inline constexpr char POPUP_NAME_HASHTAG_POST[] = "V2HashTagPostPopup";
// Grouped with search by its use, but the template's folder is "Posts/".
inline constexpr char POPUP_NAME_CREATE_NEW_SEARCH[] = "Posts/V3CreateNewSearch";
inline constexpr char POPUP_FEED_VIEW[] = "Feed/V3FeedViewPopup";
inline constexpr char POPUP_FEED_VIEW_POST_PROPERTIES[] = "Feed/V3FeedPostPropertiesPopup";
inline constexpr char POPUP_FEED_VIEW_POST_MAP[] = "Feed/V3FeedPostMapPopup";
inline constexpr char POPUP_LOCATION_VIEW[] = "Location/V3LocationPopup";
// The empty feed has a template of its own; "Empty" stands before "Popup" here, so the name cannot
// be built by adding a suffix to `POPUP_FEED_VIEW`.
inline constexpr char POPUP_FEED_EMPTY_VIEW[] = "Feed/V3FeedViewEmptyPopup";

// Chats and broadcasts
inline constexpr char POPUP_NAME_CHAT_LOCATION_NOTICE[] = "V2ChatLocationNotice";
inline constexpr char POPUP_NAME_CHAT_ATTACHMENTS[] = "V2ChatAttachments";
inline constexpr char POPUP_NAME_CHAT_SEND_MEDIA[] = "V2ChatSendMedia";
// Sending, sharing and the notice about a location are three templates with nearly the same name:
// "V2ChatLocationSend", "V2ChatLocationShare" and "V2ChatLocationNotice".
inline constexpr char POPUP_NAME_CHAT_SEND_LOCATION[] = "V2ChatLocationSend";
inline constexpr char POPUP_NAME_CONVERSATION_NEW[] = "V2ConversationsNewPopup";
inline constexpr char POPUP_NAME_CONVERSATION_WALL[] = "V2ConversationsWall";
// The one V3 template in this group, so the conversation names do not share a common version.
inline constexpr char POPUP_NAME_CONVERSATION_LIST[] = "V3ConversationsList";
inline constexpr char POPUP_NAME_CONVERSATION_INVITE[] = "V2ConversationsInvitePopup";
inline constexpr char POPUP_NAME_CONVERSATION_SETTINGS[] = "V2ConversationsWallSettings";
inline constexpr char POPUP_NAME_CONVERSATION_LOCTION_CHANGE[] = "V2ConversationsChangeLocation";
inline constexpr char POPUP_LEFT_CHAT_NOTICE_POPUP[] = "V2LeftChatNoticePopup";
inline constexpr char POPUP_NAME_BROADCAST_POPUP[] = "V2BroadcastPopup";
inline constexpr char POPUP_NAME_BROADCAST_CONFIRM_POPUP[] = "V2BroadcastConfirmPopup";
inline constexpr char POPUP_NAME_BROADCAST_ENDED_POPUP[] = "V2BroadcastEndedPopup";
inline constexpr char POPUP_NAME_CHAT_INVITE_FRIENDS[] = "V2ChatInviteFriendsPopup";
inline constexpr char POPUP_NAME_CHAT_SHARE_LOCATION[] = "V2ChatLocationShare";
inline constexpr char POPUP_NAME_CREATE_FRIEND_PIN[] = "V2CreateFriendPin";

// Communities
inline constexpr char POPUP_COMMUNITIES_USER_MENU[] = "Communities/V3CommunityUserMenu";
// The folders below "Communities/" sort the templates by task: creating, browsing, joining,
// experiences and circles.
inline constexpr char POPUP_COMMUNITIES_CREATE[] = "Communities/Create/V3CommunityCreate";
inline constexpr char POPUP_COMMUNITIES_CREATE_NEW_TYPE[] = "Communities/Create/V3CommunityNewType";
inline constexpr char POPUP_COMMUNITIES_BROWSE[] = "Communities/Browse/V3CommunityBrowse";
inline constexpr char POPUP_COMMUNITIES_BROWSE_MANAGE[] = "Communities/Browse/V3CommunityBrowseManage";
inline constexpr char POPUP_COMMUNITIES_NOTIFICATIONS[] = "Communities/Browse/V3CommunityNotifications";
inline constexpr char POPUP_COMMUNITIES_MEMBERS[] = "Communities/Browse/V3CommunityMembers";
// The value ends in the singular "Member" although the constant says "MEMBERS".
inline constexpr char POPUP_COMMUNITIES_INVITE_MEMBERS[] = "Communities/Browse/V3CommunityInviteMember";
inline constexpr char POPUP_COMMUNITIES_SEARCH_MEMBERS[] = "Communities/Browse/V3CommunityMembersSearch";
inline constexpr char POPUP_COMMUNITIES_MANAGE_DETAILS[] = "Communities/Browse/V3CommunityDetailsManage";
inline constexpr char POPUP_COMMUNITIES_MANAGE_EXPERIENCE[] = "Communities/Browse/V3CommunityExperienceManage";
inline constexpr char POPUP_COMMUNITIES_MANAGE_PRIVACY[] = "Communities/Browse/V3CommunityPrivacyManage";
// Here "Manage" stands before its object, while the three values above end in it, so these names
// cannot be composed from a rule.
inline constexpr char POPUP_COMMUNITIES_MANAGE_MEMBERS[] = "Communities/Browse/V3CommunityManageMembers";
inline constexpr char POPUP_COMMUNITIES_DELETE_CONFIRMATION[] = "Communities/Browse/V3CommunityDeleteConfirmation";
inline constexpr char POPUP_COMMUNITIES_JOIN[] = "Communities/Join/V3CommunityJoin";
// Lives under "Create/", and is a different template from `POPUP_COMMUNITIES_MANAGE_PRIVACY` under
// "Browse/".
inline constexpr char POPUP_COMMUNITIES_CHANGE_PRIVACY[] = "Communities/Create/V3CommunityPostPrivacy";
inline constexpr char POPUP_COMMUNITIES_ACCEPT_JOIN[] = "Communities/Join/V3CommunityJoinAccept";
inline constexpr char POPUP_COMMUNITIES_EXPERIENCE_RSVP[] = "Communities/Experiences/V3CommunityExperienceRSVPPopup";
inline constexpr char POPUP_COMMUNITIES_EXPERIENCE_ACTIONS[] =
    "Communities/Experiences/V3CommunityExperienceActionsPopup";
// Sits one folder deeper than the other experience popups, in "Attendees/".
inline constexpr char POPUP_COMMUNITIES_EXPERIENCE_ATTENDEES[] =
    "Communities/Experiences/Attendees/V3CommunityExperienceAttendeesPopup";
inline constexpr char POPUP_COMMUNITIES_MEMBERS_CIRCLE[] = "Communities/Circles/V3CommunityCircleMembers";
inline constexpr char POPUP_COMMUNITIES_CIRCLE_ADD_MEMBERS[] = "Communities/Circles/V3CommunityCircleAddMembers";
inline constexpr char POPUP_COMMUNITIES_CIRCLE_EDIT_DETAILS[] = "Communities/Circles/V3CommunityCircleEditDetails";
// Has the plural "Circles" and the singular "Member", the reverse of "V3CommunityCircleMembers"
// above.
inline constexpr char POPUP_COMMUNITIES_CIRCLE_MANAGE_MEMBERS[] = "Communities/Circles/V3CommunityCirclesManageMember";
inline constexpr char POPUP_COMMUNITIES_CHOOSE_CIRCLE[] = "Communities/Circles/V3CommunityChooseCircles";

}  // namespace Constants
