#include "communities/manage/v3_community_browse_manage.h"

#include "core/events/community_events.h"
#include "core/screens/notices.h"

void V3CommunityBrowseManage::Setup(const Args& args) {
  SetCommunity(args.Record<CommunityData>(0));
  communityMembers = args.Get<Members>(1);
  SetOneListener(args.Object<ICustomEventListener>(2));
  Objects::SetActive(adminButtons, communityData->isCurrentUserAdmin);
  Objects::SetActive(leaveCommunityButton, !communityData->isCurrentUserAdmin);
}

void V3CommunityBrowseManage::OnEvent(QObject*, const QString& evName, const Arg& args) {
  using namespace CommunityEvents;
  if (evName == DETAILS_CHANGED) {
    SendEvent(DATA_CHANGED, args);
  } else if (evName == DATA_RELOAD) {
    SendEvent(evName, args);
  } else if (evName == DATA_DELETE) {
    SendEvent(evName, args);
    Close();
  } else if (evName == REFRESH_MEMBERS) {
    if (const auto news = args.Get<CommunityMultipleMembersArgs>()) communityMembers = news->communityMembers;
    SendEvent(evName, args);
  }
}

void V3CommunityBrowseManage::OnPressEditCommunity() { OpenEditor(Constants::POPUP_COMMUNITIES_MANAGE_DETAILS); }

void V3CommunityBrowseManage::OnPressManageExperience() { OpenEditor(Constants::POPUP_COMMUNITIES_MANAGE_EXPERIENCE); }

void V3CommunityBrowseManage::OnPressSetPrivacy() { OpenEditor(Constants::POPUP_COMMUNITIES_MANAGE_PRIVACY); }

void V3CommunityBrowseManage::OnPressDeleteCommunity() { OpenEditor(Constants::POPUP_COMMUNITIES_DELETE_CONFIRMATION); }

void V3CommunityBrowseManage::OnPressManageMembers() {
  uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_MEMBERS, false, {communityData, communityMembers, true, this});
}

void V3CommunityBrowseManage::OnPressSetNotification() {
  uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_NOTIFICATIONS, false, {communityData});
}

void V3CommunityBrowseManage::OnPressInvite() {
  uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_INVITE_MEMBERS, false, {communityData});
}

void V3CommunityBrowseManage::OnPressLeaveCommunity() {
  Notices::Show(this, "Are you sure you want to leave?",
                "If this community is private, you will have to ask the community admins to join again.",
                {{NoticeButton::Red, "Leave Community", [this] { SendEvent(CommunityEvents::LEAVE_MEMBER); }},
                 {NoticeButton::Border, "Stay In Community"}});
}

QML_TYPE(V3CommunityBrowseManage)

#include "moc_v3_community_browse_manage.cpp"
