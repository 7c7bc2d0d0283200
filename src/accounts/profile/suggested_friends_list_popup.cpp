/*
 * Shows which contacts have an account, and runs the request for contacts that leads there. The
 * panel wants a verified mobile number before it fetches anything; the event of a verified number
 * asks for the contacts, and their upload reloads the matches. Both popups fetch through
 * `FetchMatches` and report to the listener given in their opening record. The contacts popup ends
 * either as skipped or by opening the sign-up panel with the matches it has just fetched.
 */
#include "accounts/profile/suggested_friends_list_popup.h"

#include "accounts/profile/contacts_access.h"
#include "accounts/profile/user_rows.h"

using namespace Constants;
using namespace FriendEvents;

namespace {

// A profile that is not there yet counts as unverified.
bool HasVerifiedMobile() {
  const auto me = Inject<IUserProfile>()->UserInfo();
  return me && me->mobileIsVerified;
}

/// Nobody, after a warning, when the server cannot tell.
Async<Users> FetchMatches(PathItemAsset* request) {
  const Inject<IUISystem> uiSystem;
  // Lives until the coroutine ends, so it spans the wait for the reply.
  const auto busy = uiSystem->Busy();
  const auto matches = co_await Get(request).As<Users>();
  if (!matches) uiSystem->ShowWarning(SOMETHING_WENT_WRONG);
  co_return matches.ValueOr();
}

}  // namespace

void SuggestedFriendsListPopup::Setup(const Args& args) {
  // One popup type serves two records, told apart by the popup id; the sign-up record is read as
  // its own type and then converted to the common one.
  const SuggestedFriendsArgs opened = Id() == SuggestedFriendsForSignUpArgs::ID
                                          ? args.Opened<SuggestedFriendsForSignUpArgs>()
                                          : args.Opened<SuggestedFriendsArgs>();
  SetOneListener(opened.listener.Get());
  // Tested before the matches, so even matches handed over are not listed without a verified
  // number.
  if (!HasVerifiedMobile()) return Objects::SetActive(findFriendsOnTirvoBtn, true);
  // Matches that the opener has already fetched spare a second request.
  if (opened.matches) return OnFriendsLoaded(*opened.matches);
  Run(LoadConnectedFriends());
}

Task SuggestedFriendsListPopup::LoadConnectedFriends() {
  // This also runs after an upload, when the button may still be on from a `Setup` that found no
  // verified number.
  Objects::SetActive(findFriendsOnTirvoBtn, false);
  OnFriendsLoaded(co_await FetchMatches(getConnectedFriends));
}

void SuggestedFriendsListPopup::OnFriendsLoaded(const Users& matches) {
  for (const auto& user : matches) {
    // Loads can repeat while the earlier rows stay. With A and B shown, a reload that brings A, B
    // and C adds a row for C alone.
    if (!user || shownIds.contains(user->id)) continue;
    shownIds.insert(user->id);
    auto* row = AddRow<SuggestedFriendItem>(rowTemplate, friendsListRoot);
    row->Setup(user, user->friendsCount);
    // Each row goes to the front, so matches A, B, C end up as C, B, A, and newcomers of a later
    // load stand above the older rows.
    row->Rect().SetAsFirstSibling();
  }
  // Judged by all rows so far and not by this load: a failed reload gives an empty list, yet must
  // not call up the empty message over existing rows.
  Objects::SetActive(onTirvoText, !shownIds.empty());
  Objects::SetActive(noSesultsMsg, shownIds.empty());
}

EventTable SuggestedFriendsListPopup::Events() {
  // Turns an action on a row into a handler that takes the sender; a sender of another type is
  // ignored.
  const auto fromRow = [](auto action) {
    return [action](QObject* sender) {
      if (auto* row = qobject_cast<SuggestedFriendItem*>(sender)) action(row);
    };
  };
  EventTable events;
  events.On(PhoneEvents::PHONE_NUMBER_VERIFIED_EVENT, [this] { OnPressedShareContacts(); })
      .On(EVENT_CONTACTS_UPLOADED, [this] { Run(LoadConnectedFriends()); })
      .On(ADD_FRIEND, fromRow([this](SuggestedFriendItem* row) { Run(AddFriend(row)); }))
      .On(UNDO_ADD_FRIEND, fromRow([this](SuggestedFriendItem* row) { Run(UndoAddFriend(row)); }))
      .On(UserPopupFriendsItem::EVENT_SHOW_FRIEND_PROFILE,
          fromRow([this](SuggestedFriendItem* row) { OpenProfile(*row->GetUserData()); }));
  return events;
}

void SuggestedFriendsListPopup::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

Task SuggestedFriendsListPopup::AddFriend(SuggestedFriendItem* row) {
  const auto reply = co_await Post(sendAddFriendRequest).With("userId", row->GetUserData()->id).Send();
  reply ? row->SetPendingStatus(true) : uiSystem->ShowMessage("Cannot Send Request Now");
}

Task SuggestedFriendsListPopup::UndoAddFriend(SuggestedFriendItem* row) {
  // The row changes before the server replies, whereas `AddFriend` waits for the reply before it
  // marks the row as pending.
  row->SetPendingStatus(false);
  if (co_await Delete(getCancelFriendRequest).With("userId", row->GetUserData()->id).Send()) co_return;
  uiSystem->ShowMessage("Cannot unfriend user");
  // Not a plain `Close`, so that with `backSkips` set the sign-up flow also hears that the user
  // has left.
  OnBack();
}

void SuggestedFriendsListPopup::OnPressedFindFriends() { uiSystem->Open(EnterPhoneNumberArgs{this}, true); }

void SuggestedFriendsListPopup::OnPressedShareContacts() { uiSystem->Open(RequestContactsArgs{this, "CANCEL"}, true); }

void SuggestedFriendsListPopup::OnPressedSkipForNow() {
  // A second press while the popup is closing must not report the skip twice.
  if (IsClosing()) return;
  SendEvent(EVENT_SKIP_CONTACT_REQUEST);
  Close();
}

void RequestContactsPopup::Setup(const Args& args) {
  const auto opened = args.Opened<RequestContactsArgs>();
  SetOneListener(opened.listener.Get());
  skipButton->SetText(opened.skipText);
}

void RequestContactsPopup::SkipContactsRequest() {
  // The skip button, the back action and the running request can all end here; whichever comes
  // after the first finds the popup closing and does nothing.
  if (IsClosing()) return;
  Close();
  SendEvent(EVENT_SKIP_CONTACT_REQUEST);
}

Task RequestContactsPopup::ProceedWithContacts() {
  // On a refusal the popup stays open, and the user can ask again or skip.
  if (!co_await AskForContacts()) co_return;

  const auto busy = uiSystem->Busy();
  if (!co_await Inject<IUserProfile>()->GetAndUploadContacts()) co_return uiSystem->ShowWarning(SOMETHING_WENT_WRONG);
  // The suggestions panel would list nobody without a verified number, so the step ends as
  // skipped.
  if (!HasVerifiedMobile()) co_return SkipContactsRequest();
  const Users matches = co_await FetchMatches(getConnectedFriends);
  // The panel must stop offering verification; sign-up would take this for the end of its step.
  if (dynamic_cast<SuggestedFriendsListPopup*>(listener.Get())) SendEvent(EVENT_CONTACTS_UPLOADED);
  // Nobody matching and a failed fetch both arrive as an empty list, and both end as a skip.
  if (matches.empty()) co_return SkipContactsRequest();
  Close();
  // The new panel inherits this popup's listener, so the flow that waits for an answer gets it
  // from there.
  uiSystem->Open(SuggestedFriendsForSignUpArgs{{listener, matches}}, true);
}

QML_TYPE(SuggestedFriendsListPopup)
QML_TYPE(RequestContactsPopup)
#include "moc_suggested_friends_list_popup.cpp"
