/*
 * Runs the screen that lists one circle's members. Setup takes the opened record, presses open
 * further popups with this screen as their listener, and their answers return through OnEvent to
 * the handlers built in Events(). The handlers change the circle's member list, the community's,
 * or both, tell this screen's own listener, and then Redraw derives buttons, texts and rows again
 * from that state. Setup has to come first, because Redraw and the handlers dereference circleData
 * and communityData.
 */
#include "communities/circles/v3_community_circle_members.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/communities_screens.h"
#include "posts/post_text.h"

using namespace CommunityEvents;

void V3CommunityCircleMembers::Setup(const Args& args) {
  const auto opened = TakeOpened<CommunityCircleMembersArgs>(args);
  communityMembers = opened.members;
  isEditMode = opened.editMode;
  // A new record is made from the opener's, so that replacing `members` on the next line leaves
  // the opener's own record as it was. The opened circle must not be null, since it is
  // dereferenced here.
  circleData = MakeRef(*opened.circle);
  circleData->members = opened.circleMembers;
  // Redraw reads the userId of each entry, so null entries must be gone before the first draw.
  circleData->members.Remove(nullptr);
  memberItems.Init(userItem, memberContent);
  Redraw();
}

EventTable V3CommunityCircleMembers::Events() {
  EventTable events;
  events
      .On<CommunityMemberArgs>(MemberRowEvents::OPTION,
                               [this](const CommunityMemberArgs& pressed) { OpenOptions(pressed.memberData); })
      .On<CommunityMemberArgs>(MemberRowEvents::SHOW_PROFILE,
                               [](const CommunityMemberArgs& pressed) { ShowUserProfile(pressed.memberData->userId); })
      .On<CommunityMultipleMembersArgs>(ADD_MEMBERS,
                                        [this](const CommunityMultipleMembersArgs& added) {
                                          // Both lists have to grow: the rows are drawn from the
                                          // circle's list, while ApplyAction ignores a user who is
                                          // absent from the community's.
                                          circleData->members.Append(added.communityMembers);
                                          communityMembers.Append(added.communityMembers);
                                          SendEvent(ADD_MEMBERS, added);
                                          Redraw();
                                        })
      .On<CommunityMemberManageArgs>(MEMBER_ACTION,
                                     [this](const CommunityMemberManageArgs& action) {
                                       ApplyAction(action);
                                       Redraw();
                                     })
      .On<CommunityMemberManageArgs>(MEMBER_REMOVE_CIRCLE,
                                     [this](const CommunityMemberManageArgs& removed) {
                                       RemoveFromCircle(removed.memberData->userId);
                                       Redraw();
                                     })
      .On(CIRCLE_DELETED, [this] {
        SendEvent(CIRCLES_UPDATED);
        Close();
      });
  for (const char* name : {CIRCLE_UPDATED, CIRCLE_DETAILS_UPDATED}) {
    events.On<CommunityCircleArgs>(name, [this](QObject* sender, const CommunityCircleArgs& saved) {
      // The saved record replaces the whole circle, including its `members`, so the next draw
      // shows what the editor sent and not the list held before.
      circleData = saved.circleData;
      SendEvent(CIRCLES_UPDATED);
      // The cast gives null for a sender that is no popup, and then nothing is closed.
      if (auto* popup = qobject_cast<UIPopupBase*>(sender)) popup->Close();
      Redraw();
    });
  }
  return events;
}

void V3CommunityCircleMembers::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityCircleMembers::OnPressAddMemberToCommunity() {
  uiSystem->Open(
      CommunityMembersSearchArgs{.community = communityData, .members = circleData->members, .listener = this});
}

void V3CommunityCircleMembers::OnPressAddMemberToCircle() {
  uiSystem->Open(CommunityCircleAddMembersArgs{.viewType = CircleViewType::EditCircle,
                                               .community = communityData,
                                               .members = communityMembers,
                                               .listener = this,
                                               .circle = circleData,
                                               .circleMembers = circleData->members});
}

void V3CommunityCircleMembers::OnPressEditCircle() {
  uiSystem->Open(CommunityCircleEditDetailsArgs{
      .viewType = CircleViewType::EditCircle, .community = communityData, .circle = circleData, .listener = this});
}

void V3CommunityCircleMembers::OpenOptions(const Ref<CommunityMemberData>& member) {
  // Only a customized list passes its circle along; for the other types the member is managed
  // without reference to a circle.
  if (Is(CommunityCircleType::CustomizedList)) {
    uiSystem->Open(CommunityCircleManageMemberArgs{
        .community = communityData, .circle = circleData, .member = member, .listener = this});
  } else {
    uiSystem->Open(CommunityManageMemberArgs{.community = communityData, .member = member, .listener = this});
  }
}

void V3CommunityCircleMembers::ApplyAction(const CommunityMemberManageArgs& action) {
  using enum CommunityMemberManageArgs::ActionType;
  const QString userId = action.memberData->userId;
  // Someone who is not in the community list is ignored and no event goes out. A second Delete for
  // the same user ends here, because the first one removed the entry.
  if (!communityMembers.Any(HasUserId(userId))) return;

  if (action.actionType == Delete) {
    circleData->members.RemoveIf(HasUserId(userId));
    communityMembers.RemoveIf(HasUserId(userId));
    // Sent after both removals, so the listener receives the shortened list.
    return SendEvent(REFRESH_MEMBERS, CommunityMultipleMembersArgs{communityMembers});
  }
  // From here on the action is not Delete, and whatever is not Promote sets DEMOTED. Demoting
  // someone while the CommunityAdmins circle is shown also takes them out of it, so the listener
  // gets CIRCLES_UPDATED first and DEFAULT_CIRCLES_UPDATED second.
  SetMemberType(userId, action.actionType == Promote ? MemberType::ADMIN : MemberType::DEMOTED);
  if (action.actionType == Demote && Is(CommunityCircleType::CommunityAdmins)) RemoveFromCircle(userId);
  SendEvent(DEFAULT_CIRCLES_UPDATED, CommunityMultipleMembersArgs{communityMembers});
}

void V3CommunityCircleMembers::SetMemberType(const QString& userId, const QString& type) {
  // The two lists may hold different records for the same user, so the type is set in both; a list
  // without the user is skipped.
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
  // The two add buttons exclude each other: an Everyone circle offers the community one, any other
  // type the circle one. A CustomizedList gets the edit button as well.
  Objects::SetActive(addMemberToCommunityButton, editable && Is(CommunityCircleType::Everyone));
  Objects::SetActive(addMemberToCircleButton, editable && !Is(CommunityCircleType::Everyone));
  Objects::SetActive(editCircleButton, editable && Is(CommunityCircleType::CustomizedList));

  const Members& members = circleData->members;
  titleText->SetText(circleData->title);
  memberText->SetText(isEditMode ? circleData->title : "Members");
  memberCountText->SetText(ToText(members.Count()));
  for (int index = 0; index < members.Count(); ++index) {
    V3CommunityMemberItem* row = memberItems.At(index);
    // The current user's own row is set up as not editable, even for an admin in edit mode.
    row->SetupAdmin(members[index], editable && members[index]->userId != Inject<IUserProfile>()->UserId());
    row->SetOneListener(this);
  }
  // Rows are reused by position. After a drop from 5 members to 3, the rows at 3 and 4 remain from
  // the earlier draw and must be hidden.
  memberItems.HideFrom(members.Count());
}

QML_TYPE(V3CommunityCircleMembers)

#include "moc_v3_community_circle_members.cpp"
