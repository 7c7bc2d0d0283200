/*
 * Acts as the hub between a community's record and the screens that change it. Setup takes the
 * opening arguments and picks the buttons for an admin or an ordinary member. Each press then
 * opens a further screen with the same community record, and the screens that can change something
 * also get this menu as their listener. Their events come back through OnEvent into the table
 * built by Events, which passes them on to this menu's own listener.
 */
#include "communities/manage/v3_community_browse_manage.h"

#include "core/events/community_events.h"
#include "core/screens/notices.h"
#include "core/screens/records/communities_screens.h"

using namespace CommunityEvents;

void V3CommunityBrowseManage::Setup(const Args& args) {
  communityMembers = TakeOpened<CommunityBrowseManageArgs>(args).members;
  Objects::SetActive(adminButtons, communityData->isCurrentUserAdmin);
  Objects::SetActive(leaveCommunityButton, !communityData->isCurrentUserAdmin);
}

// The handlers capture this menu, and the table is built once, as the initial value of the
// `events` field.
EventTable V3CommunityBrowseManage::Events() {
  EventTable events;
  events.On<CommunityArgs>(DETAILS_CHANGED, [this](const CommunityArgs& changed) { SendEvent(DATA_CHANGED, changed); })
      .On(DATA_RELOAD, [this] { SendEvent(DATA_RELOAD); })
      .On<CommunityArgs>(DATA_DELETE,
                         [this](const CommunityArgs& deleted) {
                           // The news goes out before the menu closes itself, since a menu for a
                           // deleted community has nothing left to act on.
                           SendEvent(DATA_DELETE, deleted);
                           Close();
                         })
      .On<CommunityMultipleMembersArgs>(REFRESH_MEMBERS, [this](const CommunityMultipleMembersArgs& news) {
        // The newest list is kept as well as relayed, so that opening the members screen again
        // starts from it and not from the list given to Setup.
        communityMembers = news.communityMembers;
        SendEvent(REFRESH_MEMBERS, news);
      });
  return events;
}

void V3CommunityBrowseManage::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityBrowseManage::OnPressEditCommunity() { OpenEditor<CommunityDetailsManageArgs>(); }

void V3CommunityBrowseManage::OnPressManageExperience() { OpenEditor<CommunityExperienceManageArgs>(); }

void V3CommunityBrowseManage::OnPressSetPrivacy() { OpenEditor<CommunityPrivacyManageArgs>(); }

void V3CommunityBrowseManage::OnPressDeleteCommunity() { OpenEditor<CommunityDeleteConfirmationArgs>(); }

// The list may still be unset here. The members screen then requests it from the server itself.
void V3CommunityBrowseManage::OnPressManageMembers() {
  uiSystem->Open(CommunityMembersArgs{
      .community = communityData, .members = communityMembers, .editMode = true, .listener = this});
}

void V3CommunityBrowseManage::OnPressSetNotification() {
  uiSystem->Open(CommunityNotificationsArgs{.community = communityData});
}

void V3CommunityBrowseManage::OnPressInvite() { uiSystem->Open(CommunityInviteMemberArgs{.community = communityData}); }

// This only asks and reports: the red button sends LEAVE_MEMBER to the listener, and no request to
// leave is sent from here. The other button has no action of its own.
void V3CommunityBrowseManage::OnPressLeaveCommunity() {
  Notices::Show(this, "Are you sure you want to leave?",
                "If this community is private, you will have to ask the community admins to join again.",
                {{NoticeButton::Red, "Leave Community", [this] { SendEvent(CommunityEvents::LEAVE_MEMBER); }},
                 {NoticeButton::Border, "Stay In Community"}});
}

QML_TYPE(V3CommunityBrowseManage)

#include "moc_v3_community_browse_manage.cpp"
