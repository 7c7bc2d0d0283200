/*
 * Lists the pending requests to join and answers them optimistically: the row and the counter
 * change at the press, and the server's reply confirms or reverts that. Load fills the pooled rows
 * and makes this object their listener, so a press on a row arrives in OnEvent and goes through
 * the table to Accept or Decline. Both leave the request itself to Answer, which uses the
 * community id kept by Load.
 */
#include "communities/members/join_requests.h"

#include "communities/common/community_popup.h"
#include "core/profile/i_user_profile.h"
#include "posts/post_text.h"

Task CommunityJoinRequests::Load(QString community) {
  communityId = community;
  const auto requests =
      co_await Get(getPendingRequests).With("communityId", communityId).As<List<Ref<CommunityPendingMemberData>>>();
  if (!requests) co_return ReportFailure(requests.Error());

  // Counted only once a new list has arrived, because from here on the rows are reused for other
  // people. Answer compares this number to tell whether its row is still its own.
  ++loads;
  SetPendingNumber(requests->Count());
  for (int index = 0; index < pendingNumber; ++index) {
    V3CommunityMemberItem* row = rows.At(index);
    row->SetupPending((*requests)[index]->ToCommunityMemberData(Inject<IUserProfile>()->UserId()));
    row->SetOneListener(this);
  }
  rows.HideFrom(pendingNumber);
  SetActive(pendingNumber > 0);
}

EventTable CommunityJoinRequests::Events() {
  using namespace MemberRowEvents;
  // Each row tells of its own member, whose request it shows.
  const auto onRow = [this](auto answer) {
    return [this, answer](QObject* sender, const CommunityMemberArgs& pressed) {
      // The sender is the row that was pressed, and anything else that sends these events is
      // ignored.
      if (auto* row = qobject_cast<V3CommunityMemberItem*>(sender)) Run((this->*answer)(row, pressed.memberData));
    };
  };
  EventTable events;
  events.On<CommunityMemberArgs>(ACCEPT, onRow(&CommunityJoinRequests::Accept))
      .On<CommunityMemberArgs>(DECLINE, onRow(&CommunityJoinRequests::Decline))
      .On<CommunityMemberArgs>(SHOW_PROFILE,
                               [](const CommunityMemberArgs& pressed) { ShowUserProfile(pressed.memberData->userId); });
  return events;
}

void CommunityJoinRequests::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

Task CommunityJoinRequests::Accept(V3CommunityMemberItem* row, Ref<CommunityMemberData> member) {
  // The row turns into an ordinary member's at once, which also takes away its two buttons and so
  // prevents a second answer.
  row->SetupMember(member);
  onAccepted.Raise(member);
  if (co_await Answer(getConfirmRequest, row, member)) {
    onConfirmed.Raise();
  } else {
    onAcceptFailed.Raise(member);
  }
}

Task CommunityJoinRequests::Decline(V3CommunityMemberItem* row, Ref<CommunityMemberData> member) {
  row->SetActive(false);
  co_await Answer(getRejectRequest, row, member);
}

Async<bool> CommunityJoinRequests::Answer(PathItemAsset* request, V3CommunityMemberItem* row,
                                          Ref<CommunityMemberData> member) {
  // Remembered before the wait. With three requests shown, a press brings the counter to 2, and a
  // refusal brings it back to 3, unless a reload in between has already set it from the new list.
  const int shownLoad = loads;
  SetPendingNumber(pendingNumber - 1);
  const auto reply = co_await Post(request).With("communityId", communityId).With("handle", member->handle).Send();
  if (reply) co_return true;

  ReportFailure(reply.Error());
  Inject<IUISystem>()->ShowWarning(CommunityPopup::SERVER_ERROR);
  // After a reload the row may be somebody else's, and the request is listed again anyway.
  if (loads == shownLoad) {
    // SetupPending also makes the row visible again, which Decline had hidden.
    row->SetupPending(member);
    SetPendingNumber(pendingNumber + 1);
    // The whole section may have been hidden meanwhile, if this was the last request and the
    // counter stood at 0.
    SetActive(true);
  }
  co_return false;
}

void CommunityJoinRequests::SetPendingNumber(int number) {
  pendingNumber = std::max(0, number);
  pendingCountText->SetText(ToText(pendingNumber));
}

QML_TYPE(CommunityJoinRequests)

#include "moc_join_requests.cpp"
