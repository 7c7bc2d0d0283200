/*
 * Runs the menus that act on one member. Setup stores the member, a press sends a request for that
 * member's id, and the listener gets an event only if the request succeeds. Removal asks for
 * confirmation first, while promoting and demoting go straight to Act.
 */
#include "communities/members/member_menus.h"

#include "core/events/community_events.h"
#include "core/screens/notices.h"
#include "core/screens/records/communities_screens.h"

void CommunityMemberMenu::OnPressRemove() {
  AskToRemove("Remove Member", [this] { Run(Act(ActionType::Delete, Delete(deleteMemberRequest))); });
}

void CommunityMemberMenu::AskToRemove(const QString& title, std::function<void()> remove) {
  Notices::Show(this, title, "", {{NoticeButton::Red, "Remove", std::move(remove)}, {NoticeButton::Border, "Keep"}});
}

Task CommunityMemberMenu::Act(ActionType action, RequestBuilder request) {
  if (co_await Blocking(Here(request).With("userId", memberData->userId).Send())) {
    SendEvent(CommunityEvents::MEMBER_ACTION, CommunityMemberManageArgs{memberData, action});
  }
  // The menu closes after a failure too, so a new try means opening it again.
  Close();
}

void V3CommunityManageMembers::Setup(const Args& args) {
  memberData = TakeOpened<CommunityManageMemberArgs>(args).member;
  // Exactly one of the two buttons is shown, depending on the member's present type.
  Objects::SetActive(promoteButton, !IsAdmin(memberData));
  Objects::SetActive(demoteButton, IsAdmin(memberData));
}

void V3CommunityCircleManageMember::Setup(const Args& args) {
  const auto opened = TakeOpened<CommunityCircleManageMemberArgs>(args);
  circleData = opened.circle;
  memberData = opened.member;
}

void V3CommunityCircleManageMember::OnPressRemoveFromCircle() {
  AskToRemove("Remove From Circle", [this] { Run(RemoveFromCircle()); });
}

Task V3CommunityCircleManageMember::RemoveFromCircle() {
  // Works on a copy, because the circle's record is shared with whoever opened the menu. The
  // shared one takes the shortened list only after the server has accepted it, so a failure leaves
  // it as it was.
  CommunityCircleData shortened = *circleData;
  shortened.members.RemoveIf(HasUserId(memberData->userId));
  // The circle is posted as a whole with its remaining members: for a circle of A, B and C from
  // which B is removed, the body lists A and C.
  const auto saved = co_await Blocking(Here(Post(removeCircleMemberRequest))
                                           .With("circleId", shortened.communityCircleId)
                                           .Body(CommunityCircleRequestData(shortened))
                                           .Send());
  if (saved) {
    *circleData = shortened;
    SendEvent(CommunityEvents::MEMBER_REMOVE_CIRCLE, CommunityMemberManageArgs{memberData, ActionType::Delete});
  }
  Close();
}

QML_TYPE(V3CommunityManageMembers)
QML_TYPE(V3CommunityCircleManageMember)

#include "moc_member_menus.cpp"
