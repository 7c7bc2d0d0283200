/*
 * Lets the user pick members for a circle and saves the choice. Setup copies the circle and offers
 * each member who is not in it yet; row toggles and chip removals then both arrive in Choose,
 * which keeps the row, the chip and the circle's members in step. Saving leads to the details
 * screen for a new circle, to promotions for the admins' circle and to a single request for other
 * circles.
 */
#include "communities/circles/v3_community_circle_add_members.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"

using namespace CommunityEvents;

EventTable V3CommunityCircleAddMembers::Events() {
  EventTable events;
  events
      .On<MemberToggleArgs>(MemberRowEvents::SELECT_TOGGLE,
                            [this](const MemberToggleArgs& toggled) { Choose(toggled.user->id, toggled.isSelected); })
      .On<RemoveCircleMemberArgs>(
          REMOVE_CIRCLE_MEMBER,
          [this](const RemoveCircleMemberArgs& removed) { Choose(removed.communityMemberData->userId, false); })
      .On<CommunityCircleArgs>(CIRCLE_DETAILS_UPDATED,
                               [this](const CommunityCircleArgs& saved) { SendEvent(CIRCLE_UPDATED, saved); });
  // Either event means that the details screen has done its work, so this one closes too. Its
  // listener gets CIRCLE_UPDATED without a circle.
  for (const char* name : {CIRCLE_CREATED, CIRCLE_DELETED}) {
    events.On(name, [this] {
      Close();
      SendEvent(CIRCLE_UPDATED);
    });
  }
  return events;
}

void V3CommunityCircleAddMembers::Setup(const Args& args) {
  const auto opened = TakeOpened<CommunityCircleAddMembersArgs>(args);
  viewType = opened.viewType;
  // Works on a copy, so that choices which are never saved do not show in the opener's circle. The
  // member objects themselves stay shared.
  communityCircleData = opened.circle ? MakeRef(*opened.circle) : MakeRef<CommunityCircleData>();
  if (opened.circle) communityCircleData->members = opened.circleMembers;
  // Needs the circle's members set above, because it leaves them out of the offers.
  OfferMembers(opened.members);

  const bool isNew = viewType == CircleViewType::AddCircle;
  headerText->SetText(isNew ? "Add New Circle" : "Add To Circle");
  saveMembersButton->SetText(isNew ? "Next" : Format("Add to {0}", communityCircleData->title));
  UpdateFooter();
}

void V3CommunityCircleAddMembers::OfferMembers(Members members) {
  // The null test comes first in the condition and also protects the sort and the rows below.
  members.RemoveIf(
      [this](const auto& member) { return !member || communityCircleData->members.Any(HasUserId(member->userId)); });
  // Equal names keep their incoming order. QString compares code units, so "Zoe" comes before
  // "adam".
  std::ranges::stable_sort(members, {}, [](const auto& member) { return member->userName; });
  for (const auto& member : members) {
    auto* row = Objects::Instantiate<V3CommunityMemberItem>(rowTemplate, availableMembersContent);
    row->SetupAsToggle(member, this, false);
    offers.push_back({member, row});
  }
  SetFilteredMembers({});
}

void V3CommunityCircleAddMembers::SetFilteredMembers(const QString& text) {
  bool anybody = false;
  for (const Offer& offer : offers) {
    // Hides rows without touching the choice, so a chosen member stays chosen while filtered out.
    // " ann " is trimmed and finds "Joanna".
    const bool matches = offer.member->userName.contains(text.trimmed(), Qt::CaseInsensitive);
    offer.row->SetActive(matches);
    anybody |= matches;
  }
  Objects::SetActive(nobodyNotice, !anybody);
}

void V3CommunityCircleAddMembers::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityCircleAddMembers::Choose(const QString& userId, bool selected) {
  const int index = offers.FindIndex([&](const Offer& offer) { return offer.member->userId == userId; });
  // Ignores unknown ids and requests for the state the member is already in, so no member gets two
  // chips.
  if (index < 0 || selected == (offers[index].chip != nullptr)) return;
  Offer& offer = offers[index];
  if (selected) {
    offer.chip = Objects::Instantiate<Chip>(chipTemplate, addedMembersSVContent);
    offer.chip->Init(offer.member);
    offer.chip->SetOneListener(this);
    communityCircleData->members.push_back(offer.member);
  } else {
    // The chip pointer is cleared before the toggle is reset. If the row reports that reset, the
    // nested call finds the member unchosen already and returns.
    Objects::Remove(std::exchange(offer.chip, nullptr)->Item());
    offer.row->SetToggle(false);
    communityCircleData->members.Remove(offer.member);
  }
  UpdateFooter();
}

void V3CommunityCircleAddMembers::UpdateFooter() {
  // Counts the offers, not the circle's members: a circle of 5 with 2 picked shows 2, though its
  // list now holds 7.
  const auto chosen = std::ranges::count_if(offers, [](const Offer& offer) { return offer.chip != nullptr; });
  Objects::SetActive(addedMembersSV, chosen > 0);
  saveMembersButton->SetActive(chosen > 0);
  countText->SetText(chosen > 0 ? Format("{0} member(s) selected", chosen) : "Choose members to add...");
}

void V3CommunityCircleAddMembers::OnSaveClicked() {
  if (viewType == CircleViewType::AddCircle) {
    uiSystem->Open(
        CommunityCircleEditDetailsArgs{
            .viewType = viewType, .community = communityData, .circle = communityCircleData, .listener = this},
        true);
  } else {
    Run(communityCircleData->circleType == CommunityCircleType::CommunityAdmins ? PromoteMembers() : SaveMembers());
  }
}

Task V3CommunityCircleAddMembers::SaveMembers() {
  const auto saved = co_await Blocking(Here(Post(editCircleDetailsRequest))
                                           .With("circleId", communityCircleData->communityCircleId)
                                           .Body(CommunityCircleRequestData(*communityCircleData))
                                           .Send());
  // After a failure the screen stays open with the choice intact.
  if (saved) Finish();
}

Task V3CommunityCircleAddMembers::PromoteMembers() {
  const auto busy = uiSystem->Busy();
  // Loops over a copy, because the loop suspends in each round and Choose may change the list
  // meanwhile.
  for (const auto& member : Members(communityCircleData->members)) {
    if (IsAdmin(member)) continue;
    // Not awaited, so the requests overlap, started one per frame.
    Run(Promote(member));
    co_await NextFrame();
  }
  co_await Until([this] { return promoteRequests <= 0; });
  // Whoever is still no admin had a failed request and is dropped, with one message for all. If 1
  // of 3 fails, the circle is sent on with the other 2.
  if (communityCircleData->members.RemoveIf(std::not_fn(IsAdmin))) uiSystem->ShowMessage(SERVER_ERROR);
  Finish();
}

Task V3CommunityCircleAddMembers::Promote(Ref<CommunityMemberData> member) {
  ++promoteRequests;
  const auto promoted = co_await Blocking(Here(Post(promoteMemberRequest)).With("userId", member->userId).Send());
  // Must come before the failure return, or PromoteMembers would wait forever.
  --promoteRequests;
  if (!promoted) co_return;
  // This is what IsAdmin finds after the wait. Nothing suspends between the countdown and this
  // line, so the waiting task cannot see the old type.
  member->memberType = MemberType::ADMIN;
  SendEvent(MEMBER_ACTION, CommunityMemberManageArgs{member, CommunityMemberManageArgs::ActionType::Promote});
}

void V3CommunityCircleAddMembers::Finish() {
  SendEvent(CIRCLE_UPDATED, CommunityCircleArgs{communityCircleData});
  Close();
}

QML_TYPE(V3CommunityCircleAddMembers)

#include "moc_v3_community_circle_add_members.cpp"
