/*
 * Loads a community's members and circles, shows a toggle for each circle but the everyone one,
 * and reports the ticked identifiers. Every way out leads through `Finish`, so the listener hears
 * either a choice or a cancellation.
 */
#include "communities/visibility/v3_community_choose_circles.h"

#include "core/screens/records/communities_screens.h"

void V3CommunityChooseCircles::Setup(const Args& args) {
  Run(Load(TakeOpened<CommunityChooseCirclesArgs>(args).tickedIds));
}

// Takes the list by value because the coroutine goes on after `Setup` has returned.
Task V3CommunityChooseCircles::Load(List<QString> selectedCircles) {
  const auto members = co_await RequestMembers();
  // Starts as a failure carrying the members' error, if there is one. Circles are requested only
  // once the members have arrived, so the single check below covers both requests.
  auto circles = RequestResult<Circles>::Failure(members ? RequestFailure() : members.Error());
  if (members) circles = co_await RequestCircles();
  Objects::SetActive(loadingSkeletons, false);
  if (!circles) {
    ReportFailure(circles.Error());
    co_return uiSystem->ShowWarning(SERVER_ERROR);
  }

  communityMembers = *members;
  communityCircleDatas = *circles;
  for (const auto& circle : communityCircleDatas) {
    if (circle->circleType == CommunityCircleType::Everyone) continue;
    AddToggle(*circle, selectedCircles.Contains(circle->communityCircleId));
  }
}

void V3CommunityChooseCircles::AddToggle(const CommunityCircleData& circle, bool selected) {
  auto* row = Objects::Instantiate<GenericToggleWithImageTexts>(circleItem, circlesContent);
  row->Set(circle.communityCircleId, nullptr, {}, {circle.title, MemberCountText(circle.numOfMembers)});
  Toggle* toggle = row->GetToggle();
  toggle->setObjectName(circle.communityCircleId);
  createdToggles.push_back(toggle);

  // The admins' circle is ticked whatever was passed in, locked and moved to the top.
  const bool isAdmins = circle.circleType == CommunityCircleType::CommunityAdmins;
  toggle->SetIsOn(selected || isAdmins);
  toggle->SetInteractable(!isAdmins);
  if (isAdmins) row->Rect().SetAsFirstSibling();
}

void V3CommunityChooseCircles::OnPressShowMembers(const QString& circleId) {
  const auto circle = communityCircleDatas.Find([&](const auto& one) { return one->communityCircleId == circleId; });
  if (!circle) return uiSystem->ShowWarning(GENERAL_ERROR);
  Run(OpenCircle(circle, false));
}

void V3CommunityChooseCircles::OnPressSave() {
  CommunityCirclesArgs ticked;
  for (const Toggle* toggle : createdToggles) {
    if (toggle->IsOn()) ticked.Circles.push_back(toggle->objectName());
  }
  // Without toggles, as when loading failed or hasn't finished, nothing is ticked and saving
  // counts as cancelling.
  ticked.Circles.empty() ? Close() : Finish(CommunityEvents::CIRCLES_CHOSEN, ticked);
}

void V3CommunityChooseCircles::Finish(const QString& evName, const Arg& args) {
  // Stops a second call from sending another event once closing has begun.
  if (IsClosing()) return;
  // Names the base class on purpose: the override of `Close` calls `Finish` and would lead back
  // here.
  CircleListPopup::Close();
  SendEvent(evName, args);
}

QML_TYPE(V3CommunityChooseCircles)

#include "moc_v3_community_choose_circles.cpp"
