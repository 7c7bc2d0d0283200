/*
 * Looks people up as a name is typed, lets several be ticked across searches, and adds them with
 * one request each. Typed text leads from placeholder rows to `Search` and on to `ShowResults`,
 * which leaves out members and people already ticked. Ticking a row comes back as an event and
 * moves that row out of the pool, so later results can't overwrite it. `AddSelected` then sends
 * the requests and tells the listener who was added.
 */
#include "communities/members/v3_community_members_search.h"

#include "core/events/community_events.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/communities_screens.h"
#include "core/storage/preference_keys.h"

namespace {

// Builds the member from the profile at hand, with the signed-in user as inviter, so nothing has
// to be fetched again after the add request.
Ref<CommunityMemberData> AsNewMember(const UserProfileData& user) {
  return MakeRef<CommunityMemberData>({.userId = user.id,
                                       .invitedBy = Inject<IUserProfile>()->UserId(),
                                       .memberType = MemberType::ADDED,
                                       .userName = user.name,
                                       .profilePicture = user.profilePicture,
                                       .handle = user.handle});
}

}  // namespace

void V3CommunityMembersSearch::Setup(const Args& args) {
  communityMembers = TakeOpened<CommunityMembersSearchArgs>(args).members;
  memberItems.Init(userItem, searchContent);
  Objects::SetActive(addSelectedButton, false);

  search->SetHistory(Constants::SEARCH_HISTORY_PEOPLE);
  search->onWaiting.Subscribe(this, &V3CommunityMembersSearch::ShowLoadingRows);
  search->onTooShort.Subscribe(this, &V3CommunityMembersSearch::StopLoading);
  search->onSearch.Subscribe(this, [this](const QString& text) { Restart(searching, Search(text)); });
}

void V3CommunityMembersSearch::ShowLoadingRows() {
  // Must come before the flag is set, since `StopLoading` clears it and would hide the
  // placeholders. With the default of 14, rows 0 to 13 become placeholders and the rest are
  // hidden.
  StopLoading();
  isLoading = true;
  for (int index = 0; index < loadingMemberCount; ++index) memberItems.At(index)->ShowLoading(true);
  memberItems.HideFrom(loadingMemberCount);
}

void V3CommunityMembersSearch::StopLoading() {
  // Ends a search still under way, so that its late answer can't fill the list after the text has
  // changed.
  searching.Stop();
  Objects::SetActive(enterSomethingObject, false);
  Objects::SetActive(noResultFound, false);
  // Hides the rows only while they are placeholders; real results stay.
  if (std::exchange(isLoading, false)) memberItems.HideFrom(0);
}

Task V3CommunityMembersSearch::Search(QString text) {
  const auto users =
      co_await Get(searchUserRequest).With("pageNumber", 0).With("name", PercentEncode(text)).As<Users>();
  if (!users) co_return uiSystem->ShowMessage("Cannot get data for this user");
  ShowResults(*users);
}

void V3CommunityMembersSearch::ShowResults(Users users) {
  // The null test comes first because the others read `user->id`. People are compared by
  // identifier, as each answer brings new objects. Of 10 users with 2 members and 1 already
  // ticked, 7 remain.
  users.RemoveIf([this](const auto& user) {
    return !user || communityMembers.Any(HasUserId(user->id)) ||
           selectedUsers.Any([&](const auto& selected) { return selected->id == user->id; });
  });
  // From here on the rows hold results, which a later `StopLoading` must not hide.
  isLoading = false;
  for (int index = 0; index < users.Count(); ++index) {
    V3CommunityMemberItem* row = memberItems.At(index);
    row->SetupAsToggle(users[index], this, false);
    // Moving each row to the end in turn keeps the order of the answer and leaves ticked rows
    // above.
    row->Rect().SetAsLastSibling();
  }
  memberItems.HideFrom(users.Count());
  Objects::SetActive(noResultFound, users.empty());
}

EventTable V3CommunityMembersSearch::Events() {
  EventTable events;
  events.On<MemberToggleArgs>(MemberRowEvents::SELECT_TOGGLE, [this](QObject* sender, const MemberToggleArgs& toggled) {
    if (auto* row = qobject_cast<V3CommunityMemberItem*>(sender)) OnRowToggled(row, toggled);
  });
  return events;
}

void V3CommunityMembersSearch::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityMembersSearch::OnRowToggled(V3CommunityMemberItem* row, const MemberToggleArgs& toggled) {
  if (toggled.isSelected) {
    selectedUsers.push_back(toggled.user);
    memberItems.Take(row);
    row->Rect().SetAsFirstSibling();
  } else if (selectedUsers.Remove(toggled.user)) {
    memberItems.GiveBack(row);
    row->Rect().SetAsLastSibling();
  }
  Objects::SetActive(addSelectedButton, !selectedUsers.empty());
}

Task V3CommunityMembersSearch::AddSelected() {
  const auto busy = uiSystem->Busy();
  List<std::pair<Ref<UserProfileData>, RequestPromise<>>> requests;
  // Loops over a copy, because the selection could change while the loop waits for the next frame.
  for (const auto& user : Users(selectedUsers)) {
    requests.emplace_back(user, Here(Post(addMemberRequest)).With("userId", user->id).Send());
    co_await NextFrame();
  }

  CommunityMultipleMembersArgs added;
  for (const auto& [user, request] : requests) {
    // A failed request costs only its own user: the warning is shown and the others are still
    // collected.
    if (co_await Blocking(request)) {
      added.communityMembers.push_back(AsNewMember(*user));
    } else {
      uiSystem->ShowWarning(GENERAL_ERROR);
    }
  }
  SendEvent(CommunityEvents::ADD_MEMBERS, added);
  Close();
}

QML_TYPE(V3CommunityMembersSearch)

#include "moc_v3_community_members_search.cpp"
