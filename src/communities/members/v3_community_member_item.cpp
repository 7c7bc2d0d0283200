/*
 * Fills one reusable row in its different roles. The public setup methods all end up in ShowPerson
 * for the name, handle and picture, and then adjust the buttons, colours or toggle of their role.
 * Presses leave the row as events that carry the record stored by the last setup.
 */
#include "communities/members/v3_community_member_item.h"

#include "core/helpers/colours.h"

void V3CommunityMemberItem::Setup(const Ref<CommunityMemberData>& member) {
  memberData = member;
  ShowPerson(member->userName, member->handle, member->profilePicture);
}

// Accept and decline buttons are not touched here, nor in Setup. Only SetupPending and SetupMember
// switch them.
void V3CommunityMemberItem::SetupAdmin(const Ref<CommunityMemberData>& member, bool showOptionButton) {
  Setup(member);
  Objects::SetActive(optionButton, showOptionButton);
}

void V3CommunityMemberItem::SetupPending(const Ref<CommunityMemberData>& member) {
  Setup(member);
  ShowAsPending(true);
}

void V3CommunityMemberItem::SetupMember(const Ref<CommunityMemberData>& member) {
  Setup(member);
  ShowAsPending(false);
}

void V3CommunityMemberItem::SetupAsToggle(const Ref<CommunityMemberData>& member, ICustomEventListener* owner,
                                          bool isSelf) {
  memberData = member;
  titleText->SetText(member->memberType);
  // The member is converted to a user profile, which selects the overload for users. It stores the
  // profile that OnSelectToggle sends later.
  SetupAsToggle(MakeRef<UserProfileData>({.id = member->userId,
                                          .name = member->userName,
                                          .profilePicture = member->profilePicture,
                                          .handle = member->handle}),
                owner, false);
  // Comes last because the overload has just set the toggle to off. The row of the current user
  // ends up on, the others stay off.
  selectToggle->SetIsOn(isSelf);
}

void V3CommunityMemberItem::SetupAsToggle(const Ref<UserProfileData>& user, ICustomEventListener* owner, bool isOn) {
  userData = user;
  ShowPerson(user->name, user->handle, user->profilePicture);
  SetOneListener(owner);
  selectToggle->SetActive(true);
  SetToggle(isOn);
}

void V3CommunityMemberItem::ShowLoading(bool loading) {
  // The row is activated in both cases, so filling a hidden row is enough to bring it back.
  SetActive(true);
  Objects::SetActive(loadingItem, loading);
}

void V3CommunityMemberItem::OnSelectToggle(bool isOn) {
  SendEvent(MemberRowEvents::SELECT_TOGGLE, MemberToggleArgs{.user = userData, .isSelected = isOn});
}

void V3CommunityMemberItem::ShowPerson(const QString& fullName, const QString& handle, const QString& picture) {
  ShowLoading(false);
  name->SetText(fullName);
  nickname->SetText("@" + handle);
  avatar->Load(picture);
}

// Sets both states completely, since the same row can change from pending to member and back when
// an accepted request is refused. The handle is hidden while the request is pending.
void V3CommunityMemberItem::ShowAsPending(bool pending) {
  name->SetColor(pending ? Constants::TIRVO_DEFAULT_COLOR : QColor::fromRgbF(0.15F, 0.15F, 0.15F));
  nickname->SetActive(!pending);
  Objects::SetActive(acceptButton, pending);
  Objects::SetActive(declineButton, pending);
}

QML_TYPE(V3CommunityMemberItem)

#include "moc_v3_community_member_item.cpp"
