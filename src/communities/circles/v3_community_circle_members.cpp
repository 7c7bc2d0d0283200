#include "communities/circles/v3_community_circle_members.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/profile/i_user_profile.h"
#include "posts/post_text.h"

using namespace CommunityEvents;

void V3CommunityCircleMembers::Setup(const Args& args) {
  SetCommunity(args.Record<CommunityData>(0));
  communityMembers = args.Get<Members>(1).value_or(Members());
  isEditMode = args.Flag(2);
  circleData = MakeRef(*args.Record<CommunityCircleData>(3));
  circleData->members = args.Get<Members>(4).value_or(Members());
  circleData->members.Remove(nullptr);
  SetOneListener(args.Object<ICustomEventListener>(5));
  memberItems.Init(userItem, memberContent);
  Redraw();
}

void V3CommunityCircleMembers::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  if (const auto pressed = args.Get<CommunityMemberArgs>()) {
    if (evName == V3CommunityMemberItem::OPTION) OpenOptions(pressed->memberData);
    if (evName == V3CommunityMemberItem::SHOW_PROFILE) ShowUserProfile(pressed->memberData->userId);
    return;
  }
  if (evName == ADD_MEMBERS) {
    const Members added = args.Get<CommunityMultipleMembersArgs>().value().communityMembers;
    circleData->members.Append(added);
    communityMembers.Append(added);
    SendEvent(evName, args);
  } else if (evName == MEMBER_ACTION) {
    ApplyAction(args.Get<CommunityMemberManageArgs>().value());
  } else if (evName == MEMBER_REMOVE_CIRCLE) {
    RemoveFromCircle(args.Get<CommunityMemberManageArgs>().value().memberData->userId);
  } else if (evName == CIRCLE_UPDATED || evName == CIRCLE_DETAILS_UPDATED) {
    circleData = args.Get<CommunityCircleArgs>().value().circleData;
    SendEvent(CIRCLES_UPDATED);
    if (auto* popup = qobject_cast<UIPopupBase*>(sender)) popup->Close();
  } else if (evName == CIRCLE_DELETED) {
    SendEvent(CIRCLES_UPDATED);
    Close();
  }
  Redraw();
}

void V3CommunityCircleMembers::OnPressAddMemberToCommunity() {
  uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_SEARCH_MEMBERS, false, {communityData, circleData->members, this});
}

void V3CommunityCircleMembers::OnPressAddMemberToCircle() {
  uiSystem->ShowPopup(
      Constants::POPUP_COMMUNITIES_CIRCLE_ADD_MEMBERS, false,
      {CircleViewType::EditCircle, communityData, communityMembers, this, circleData, circleData->members});
}

void V3CommunityCircleMembers::OnPressEditCircle() {
  uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_CIRCLE_EDIT_DETAILS, false,
                      {CircleViewType::EditCircle, communityData, circleData, this});
}

void V3CommunityCircleMembers::OpenOptions(const Ref<CommunityMemberData>& member) {
  if (Is(CommunityCircleType::CustomizedList)) {
    uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_CIRCLE_MANAGE_MEMBERS, false,
                        {communityData, circleData, member, this});
  } else {
    uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_MANAGE_MEMBERS, false, {communityData, member, this});
  }
}

void V3CommunityCircleMembers::ApplyAction(const CommunityMemberManageArgs& action) {
  using enum CommunityMemberManageArgs::ActionType;
  const QString userId = action.memberData->userId;
  if (!communityMembers.Any(HasUserId(userId))) return;

  if (action.actionType == Delete) {
    circleData->members.RemoveIf(HasUserId(userId));
    communityMembers.RemoveIf(HasUserId(userId));
    return SendEvent(REFRESH_MEMBERS, CommunityMultipleMembersArgs{communityMembers});
  }
  SetMemberType(userId, action.actionType == Promote ? MemberType::ADMIN : MemberType::DEMOTED);
  if (action.actionType == Demote && Is(CommunityCircleType::CommunityAdmins)) RemoveFromCircle(userId);
  SendEvent(DEFAULT_CIRCLES_UPDATED, CommunityMultipleMembersArgs{communityMembers});
}

void V3CommunityCircleMembers::SetMemberType(const QString& userId, const QString& type) {
  for (const Members* members : {&communityMembers, &circleData->members}) {
    if (const auto member = members->Find(HasUserId(userId))) member->memberType = type;
  }
}

void V3CommunityCircleMembers::RemoveFromCircle(const QString& userId) {
  circleData->members.RemoveIf(HasUserId(userId));
  SendEvent(CIRCLES_UPDATED);
}

void V3CommunityCircleMembers::Redraw() {
  const bool editable = communityData->isCurrentUserAdmin && isEditMode;
  Objects::SetActive(addMemberToCommunityButton, editable && Is(CommunityCircleType::Everyone));
  Objects::SetActive(addMemberToCircleButton, editable && !Is(CommunityCircleType::Everyone));
  Objects::SetActive(editCircleButton, editable && Is(CommunityCircleType::CustomizedList));

  const Members& members = circleData->members;
  titleText->SetText(circleData->title);
  memberText->SetText(isEditMode ? circleData->title : "Members");
  memberCountText->SetText(ToText(members.Count()));
  for (int index = 0; index < members.Count(); ++index) {
    V3CommunityMemberItem* row = memberItems.At(index);
    row->SetupAdmin(members[index], editable && members[index]->userId != Inject<IUserProfile>()->UserId());
    row->SetOneListener(this);
  }
  memberItems.HideFrom(members.Count());
}

QML_TYPE(V3CommunityCircleMembers)

#include "moc_v3_community_circle_members.cpp"
