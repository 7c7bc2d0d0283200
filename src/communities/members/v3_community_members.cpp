/*
 * Keeps a community's member list and circles in step with the server and with the screens opened
 * from here. Setup starts from the list it was given or requests one, and loads the circles in any
 * case. Later changes arrive as events from those screens or from the join requests section,
 * update the stored list and redraw what depends on it. ReportMembers passes the new list to this
 * screen's own listener. For an admin whose community lacks the admins circle, LoadCircles saves
 * the community again and then loads once more.
 */
#include "communities/members/v3_community_members.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"

using namespace CommunityEvents;

void V3CommunityMembers::Setup(const Args& args) {
  const auto opened = TakeOpened<CommunityMembersArgs>(args);
  const auto& members = opened.members;
  // An absent list differs from an empty one: both show no members at first, but only the absent
  // one causes a request below.
  communityMembers = members.value_or(Members());
  isEditMode = opened.editMode;

  circleRows.Init(circleItem, customCircleContent);
  Objects::SetActive(welcomeToCirclesBlock, false);
  Objects::SetActive(controlsContent, false);
  Objects::SetActive(customCircleSection, isEditMode);
  FollowJoinRequests();
  SetupElements();
  if (!members) Run(GetMembersRequest());
  Run(LoadCircles());
}

void V3CommunityMembers::FollowJoinRequests() {
  // The member joins the list at the press, before the server has answered, but nothing is redrawn
  // or reported yet. The two handlers below finish the step: a failure takes the member out again,
  // a confirmation reports the list.
  joinRequests->onAccepted.Subscribe(this, [this](const auto& member) { communityMembers.push_back(member); });
  joinRequests->onAcceptFailed.Subscribe(this, [this](const auto& member) {
    communityMembers.Remove(member);
    // Another event may have redrawn the circles while the answer was pending and counted this
    // member, so the counts are drawn again.
    ShowDefaultCircles();
  });
  joinRequests->onConfirmed.Subscribe(this, [this] {
    ReportMembers();
    ShowDefaultCircles();
  });
}

EventTable V3CommunityMembers::Events() {
  EventTable events;
  events
      .On<CommunityMultipleMembersArgs>(DEFAULT_CIRCLES_UPDATED,
                                        [this](const CommunityMultipleMembersArgs& news) {
                                          // This list is shown but not reported to the listener,
                                          // unlike in the two handlers that follow.
                                          communityMembers = news.communityMembers;
                                          ShowDefaultCircles();
                                        })
      .On<CommunityMultipleMembersArgs>(ADD_MEMBERS,
                                        [this](const CommunityMultipleMembersArgs& added) {
                                          communityMembers.Append(added.communityMembers);
                                          ShowMembers();
                                        })
      .On<CommunityMultipleMembersArgs>(REFRESH_MEMBERS, [this](const CommunityMultipleMembersArgs& news) {
        communityMembers = news.communityMembers;
        ShowMembers();
        // Somebody who left the community has left its circles too, so their counts change.
        Run(LoadCircles());
      });
  for (const char* name : {CIRCLE_UPDATED, CIRCLES_UPDATED}) events.On(name, [this] { Run(LoadCircles()); });
  return events;
}

void V3CommunityMembers::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityMembers::ShowMembers() {
  ReportMembers();
  SetupElements();
}

void V3CommunityMembers::ReportMembers() { SendEvent(REFRESH_MEMBERS, CommunityMultipleMembersArgs{communityMembers}); }

void V3CommunityMembers::OnPressAddMember() {
  uiSystem->Open(CommunityMembersSearchArgs{.community = communityData, .members = communityMembers, .listener = this});
}

void V3CommunityMembers::OnPressInviteMember() {
  uiSystem->Open(CommunityInviteMemberArgs{.community = communityData});
}

void V3CommunityMembers::OnPressAddCircle() {
  uiSystem->Open(CommunityCircleAddMembersArgs{.viewType = CircleViewType::AddCircle,
                                               .community = communityData,
                                               .members = communityMembers,
                                               .listener = this},
                 true);
}

void V3CommunityMembers::OnPressSetCirclesFromDialog() {
  // Has to be set before the circles are loaded again, because the rows and their controls are
  // drawn according to it.
  isEditMode = true;
  Objects::SetActive(customCircleSection, true);
  OnPressNotNowFromDialog();
  // The circles may have been set up and drawn already, without the ways to edit them.
  if (FindCircle(CommunityCircleType::CommunityAdmins)) Run(LoadCircles());
}

void V3CommunityMembers::OnPressNotNowFromDialog() {
  Objects::SetActive(welcomeToCirclesBlock, false);
  // LoadCircles starts the save as soon as it shows the welcome block, so it may still be under
  // way at the press. The busy state is then held until RepostCommunity releases it. If the save
  // is already over, the call below returns at once.
  if (updatingCommunity) waitingForUpdate.emplace(uiSystem->Busy());
  Run(RepostCommunity());
}

Task V3CommunityMembers::GetMembersRequest() {
  const auto members = co_await RequestMembers();
  if (!members) co_return;
  communityMembers = *members;
  // Draws the new list before the join requests are awaited, so the members don't wait for a
  // second reply.
  SetupElements();
  if (IsEditable()) co_await joinRequests->Load(communityData->communityId);
}

Task V3CommunityMembers::LoadCircles() {
  Objects::SetActive(customCircleSkeleton, true);
  const auto circles = co_await RequestCircles();
  if (!circles) co_return ReportFailure(circles.Error());
  communityCircleDatas = *circles;
  Objects::SetActive(customCircleSkeleton, false);

  // The missing admins circle is the sign that the default circles haven't been made yet. The rest
  // of the drawing is left to the LoadCircles call at the end of RepostCommunity.
  if (communityData->isCurrentUserAdmin && !FindCircle(CommunityCircleType::CommunityAdmins)) {
    Objects::SetActive(welcomeToCirclesBlock, true);
    co_return co_await RepostCommunity();
  }
  ShowCustomCircles();
  SetupElements();
  if (IsEditable()) co_await joinRequests->Load(communityData->communityId);
}

// The server gives a community its missing default circles whenever the community is saved.
Task V3CommunityMembers::RepostCommunity() {
  // Lets the community be saved at most once, and not twice at the same time. LoadCircles and this
  // method call each other, so without the second flag a server that still returns no admins
  // circle would keep them going forever.
  if (updatingCommunity || communityWasUpdate) co_return;
  updatingCommunity = true;
  const auto reply = co_await Here(Post(editCommunityRequest)).Body(*communityData).Send();
  updatingCommunity = false;
  // Set before the result is checked and before LoadCircles runs, so a failed save isn't repeated
  // either.
  communityWasUpdate = true;
  // Released on success and failure alike, otherwise a failed save would leave the screen busy.
  waitingForUpdate.reset();
  if (!reply) co_return ReportFailure(reply.Error());
  co_await LoadCircles();
}

void V3CommunityMembers::SetupElements() {
  Objects::SetActive(addMemberButton, IsEditable());
  Objects::SetActive(inviteMemberButton, IsEditable());
  // An empty section stays hidden even for someone who may edit. CommunityJoinRequests::Load shows
  // it once requests have arrived.
  joinRequests->SetActive(IsEditable() && joinRequests->PendingNumber() > 0);
  ShowDefaultCircles();
}

// Builds the two default circles from the member list and takes only their ids from the server's
// circles, so their counts follow local changes at once. With five members, two of them admins,
// the rows read "2 member(s)" and "5 member(s)".
void V3CommunityMembers::ShowDefaultCircles() {
  const auto make = [this](const QString& title, CommunityCircleType type, const Members& members) {
    const auto known = FindCircle(type);
    // The id stays empty as long as the server's list has no circle of this type.
    return MakeRef<CommunityCircleData>({.communityCircleId = known ? known->communityCircleId : QString(),
                                         .title = title,
                                         .circleType = type,
                                         .circlePrivacy = CommunityCirclePrivacy::Everyone,
                                         .numOfMembers = members.Count(),
                                         .members = members});
  };
  Members admins = communityMembers;
  // IsAdmin is false for a null entry, so such entries drop out here too.
  admins.RemoveIf(std::not_fn(IsAdmin));
  ShowCircle(adminCircleItem, make("Admins", CommunityCircleType::CommunityAdmins, admins));
  ShowCircle(everyoneCircleItem, make("Everyone", CommunityCircleType::Everyone, communityMembers));
}

void V3CommunityMembers::ShowCustomCircles() {
  int count = 0;
  for (const auto& circle : communityCircleDatas) {
    // The counter serves as the next free row and as the total. If two of four circles are custom,
    // they take rows 0 and 1, and the rows from 2 on are hidden.
    if (circle->circleType == CommunityCircleType::CustomizedList) ShowCircle(circleRows.At(count++), circle);
  }
  circleRows.HideFrom(count);
  // Without the right to edit, a section with no circles disappears. With it, the section stays
  // and shows the empty notice instead of the add button.
  Objects::SetActive(customCircleSection, count > 0 || IsEditable());
  Objects::SetActive(controlsContent, IsEditable());
  Objects::SetActive(addCircleButton, IsEditable() && count > 0);
  Objects::SetActive(emptyCircleNotice, IsEditable() && count == 0);
}

Ref<CommunityCircleData> V3CommunityMembers::FindCircle(CommunityCircleType type) const {
  return communityCircleDatas.Find([type](const auto& circle) { return circle->circleType == type; });
}

void V3CommunityMembers::ShowCircle(GenericButtonWithSVGTexts* row, const Ref<CommunityCircleData>& circle) {
  // The edit mode is read at the press and not when the row is drawn, so a row drawn earlier opens
  // its circle in the current mode.
  row->Set(circle, [this](const auto& pressed) { Run(OpenCircle(pressed, isEditMode)); }, {},
           {circle->title, MemberCountText(circle->numOfMembers)});
}

QML_TYPE(V3CommunityMembers)

#include "moc_v3_community_members.cpp"
