#include "communities/circles/v3_community_circle_add_members.h"

#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "ui/rows/user_popup_friends_item.h"

using namespace CommunityEvents;

void V3CommunityCircleAddMembers::Setup(const Args& args) {
  viewType = args.Get<CircleViewType>(0).value_or(CircleViewType::AddCircle);
  SetCommunity(args.Record<CommunityData>(1));
  SetOneListener(args.Object<ICustomEventListener>(3));
  communityCircleData = MakeRef<CommunityCircleData>();
  if (const auto current = args.Get<Members>(5)) {
    *communityCircleData = *args.Record<CommunityCircleData>(4);
    communityCircleData->members = *current;
  }
  OfferMembers(args.Get<Members>(2).value_or(Members()));

  const bool isNew = viewType == CircleViewType::AddCircle;
  headerText->SetText(isNew ? "Add New Circle" : "Add To Circle");
  saveMembersButton->SetText(isNew ? "Next" : Format("Add to {0}", communityCircleData->title));
  UpdateFooter();
}

void V3CommunityCircleAddMembers::OfferMembers(Members members) {
  members.RemoveIf(
      [this](const auto& member) { return !member || communityCircleData->members.Any(HasUserId(member->userId)); });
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
    const bool matches = offer.member->userName.contains(text.trimmed(), Qt::CaseInsensitive);
    offer.row->SetActive(matches);
    anybody |= matches;
  }
  Objects::SetActive(nobodyNotice, !anybody);
}

void V3CommunityCircleAddMembers::OnEvent(QObject*, const QString& evName, const Arg& args) {
  if (evName == V3CommunityMemberItem::SELECT_TOGGLE) {
    const auto toggled = args.Get<FriendItemArgs>().value();
    Choose(toggled.user->id, toggled.isSelected);
  } else if (evName == Chip::REMOVE_CIRCLE_MEMBER) {
    Choose(args.Get<RemoveCircleMemberArgs>().value().communityMemberData->userId, false);
  } else if (evName == CIRCLE_CREATED || evName == CIRCLE_DELETED || evName == CIRCLE_DETAILS_UPDATED) {
    if (evName != CIRCLE_DETAILS_UPDATED) Close();
    SendEvent(CIRCLE_UPDATED, args);
  }
}

void V3CommunityCircleAddMembers::Choose(const QString& userId, bool selected) {
  const int index = offers.FindIndex([&](const Offer& offer) { return offer.member->userId == userId; });
  if (index < 0 || selected == (offers[index].chip != nullptr)) return;
  Offer& offer = offers[index];
  if (selected) {
    offer.chip = Objects::Instantiate<Chip>(chipTemplate, addedMembersSVContent);
    offer.chip->Init(offer.member);
    offer.chip->SetOneListener(this);
    communityCircleData->members.push_back(offer.member);
  } else {
    Objects::Remove(std::exchange(offer.chip, nullptr)->Item());
    offer.row->SetToggle(false);
    communityCircleData->members.Remove(offer.member);
  }
  UpdateFooter();
}

void V3CommunityCircleAddMembers::UpdateFooter() {
  const auto chosen = std::ranges::count_if(offers, [](const Offer& offer) { return offer.chip != nullptr; });
  Objects::SetActive(addedMembersSV, chosen > 0);
  saveMembersButton->SetActive(chosen > 0);
  countText->SetText(chosen > 0 ? Format("{0} member(s) selected", chosen) : "Choose members to add...");
}

void V3CommunityCircleAddMembers::OnSaveClicked() {
  if (viewType == CircleViewType::AddCircle) {
    uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_CIRCLE_EDIT_DETAILS, true,
                        {viewType, communityData, communityCircleData, this});
  } else {
    Run(communityCircleData->circleType == CommunityCircleType::CommunityAdmins ? PromoteMembers() : SaveMembers());
  }
}

Task V3CommunityCircleAddMembers::SaveMembers() {
  const auto saved = co_await Blocking(Here(Post(editCircleDetailsRequest))
                                           .With("circleId", communityCircleData->communityCircleId)
                                           .Body(CommunityCircleRequestData(*communityCircleData))
                                           .Send());
  if (saved) Finish();
}

Task V3CommunityCircleAddMembers::PromoteMembers() {
  const auto busy = uiSystem->Busy();
  for (const auto& member : Members(communityCircleData->members)) {
    if (IsAdmin(member)) continue;
    Run(Promote(member));
    co_await NextFrame();
  }
  co_await Until([this] { return promoteRequests <= 0; });
  if (communityCircleData->members.RemoveIf(std::not_fn(IsAdmin))) uiSystem->ShowMessage(SERVER_ERROR);
  Finish();
}

Task V3CommunityCircleAddMembers::Promote(Ref<CommunityMemberData> member) {
  ++promoteRequests;
  const auto promoted = co_await Blocking(Here(Post(promoteMemberRequest)).With("userId", member->userId).Send());
  --promoteRequests;
  if (!promoted) co_return;
  member->memberType = MemberType::ADMIN;
  SendEvent(MEMBER_ACTION, CommunityMemberManageArgs{member, CommunityMemberManageArgs::ActionType::Promote});
}

void V3CommunityCircleAddMembers::Finish() {
  SendEvent(CIRCLE_UPDATED, CommunityCircleArgs{communityCircleData});
  Close();
}

QML_TYPE(V3CommunityCircleAddMembers)

#include "moc_v3_community_circle_add_members.cpp"
