/*
 * Shows a community's home and keeps it in step with the popups opened from it. Setup takes the
 * record, then starts the loads of the wall and the members beside the drawing of the screen; the
 * two post blocks are ready only once the wall has arrived. Popups report back through OnEvent,
 * whose table redraws, reloads or closes the screen and passes some events on to the listener
 * given at opening.
 */
#include "communities/home/v3_community_browse.h"

#include "communities/common/membership.h"
#include "core/events/community_events.h"
#include "core/helpers/constants.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/records/walls_screens.h"
#include "core/session/user_auth.h"
#include "posts/post_events.h"

using namespace CommunityEvents;

namespace {

constexpr double WALL_RELOAD_DELAY = 2;

void Fade(FadeInOutCanvasGroup* group, bool in) {
  in ? group->FadeIn() : group->FadeOut();
  // The group that fades out must stop taking presses, or it could catch those meant for the view
  // shown in its place.
  Objects::SetBlocksRaycasts(group->Target(), in);
}

void Swap(QQuickItem* hidden, QQuickItem* shown) {
  Objects::SetActive(hidden, false);
  Objects::SetActive(shown, true);
}

}  // namespace

void V3CommunityBrowse::Setup(const Args& args) {
  // Its own listener is the experiences block, which hears of the chosen type.
  const auto opened = args.Opened<CommunityBrowseArgs>();
  SetCommunity(opened.community);
  parentListener = opened.listener;
  // Subscribed before SetupUIElements, which switches a chip on and so may raise this event.
  typeFilter->onChosen.Subscribe(
      this, [this](const auto& type) { SendEvent(EXPERIENCE_TYPE_CHANGED, ExperienceTypeEventArgs{type}); });
  Run(LoadWall());
  SetupUIElements();
  Run(LoadMembers());
}

void V3CommunityBrowse::SetupUIElements() {
  Q_EMIT communityChanged();
  const CommunityData& community = *communityData;
  // SetupUIElements also runs on later changes, so the banner loads again only if its address
  // differs.
  if (banner->Url() != community.image) banner->Load(community.image);
  communityTitleText->SetText(community.title);
  descriptionText->SetText(community.description);
  descriptionText->SetActive(!community.description.isEmpty());
  for (QQuickItem* icon : privacyIcon) Objects::SetActive(icon, icon->objectName() == EnumName(community.privacy));

  const bool isStranger = !community.isCurrentUserMember;
  if (isStranger && community.privacy == CommunityPrivacy::Private) Swap(postContent, privateCommunityNotice);
  Objects::SetActive(nonMemberObjects, isStranger && community.privacy == CommunityPrivacy::Public);
  Objects::SetActive(memberObjects, community.isCurrentUserMember);
  Objects::SetActive(adminObjects, community.isCurrentUserAdmin);
  const bool hasAsked = Membership::HasAskedToJoin(community);
  Objects::SetActive(publicJoinButton, !hasAsked);
  Objects::SetActive(publicRequestSentButton, hasAsked);
  // This selects all experiences again, so each redraw drops the chosen type.
  typeFilter->SetupExperiences(communityData);
}

Task V3CommunityBrowse::LoadWall() {
  const auto wall = co_await Get(getWallDataFromWallId).With("wallId", communityData->communityHomeId).As<WallData>();
  // After a failure here on opening, wallData stays null and both blocks stay uninitialized, which
  // is why ShowView checks it.
  if (!wall) co_return ReportFailure(wall.Error());
  wallData = *wall;
  addressText->SetText(wall->name.isEmpty() ? wall->address : wall->name);
  // Passing this screen as the sender makes the block its one listener, so that chosen types reach
  // it.
  experiencesBlock->InitializeFor(wallData, communityData, typeFilter->Chosen(), this);
  experiencesBlock->ActivateBlock();
  wallBlock->InitializeFor(wallData, communityData);
}

Task V3CommunityBrowse::LoadMembers() {
  Objects::SetActive(memberCountBadge, false);
  const auto members = co_await Here(Get(getCommunityMembersRequest)).As<Members>();
  // After a failed request the count stays hidden instead of showing a wrong number.
  if (members) ShowMembers(*members);
}

void V3CommunityBrowse::ShowMembers(Members members) {
  memberCountText->SetText(ToText(members.Count()));
  Objects::SetActive(memberCountBadge, true);
  communityMembers = std::move(members);
}

void V3CommunityBrowse::OnToggleExperiences(bool on) {
  if (on) ShowView(true);
}

void V3CommunityBrowse::OnToggleWalls(bool on) {
  if (on) ShowView(false);
}

void V3CommunityBrowse::ShowView(bool experiences) {
  experiences ? experienceToggleRect->Expand() : experienceToggleRect->Shrink();
  Fade(experiencePostsRect, experiences);
  Fade(wallPostsRect, !experiences);
  Fade(newPostButtonRect, !experiences);
  // Until the wall has arrived the blocks cannot request posts, so only the views fade.
  if (wallData) experiences ? experiencesBlock->ActivateBlock() : wallBlock->ActivateBlock();
}

EventTable V3CommunityBrowse::Events() {
  EventTable events;
  events
      .On<CommunityMultipleMembersArgs>(
          REFRESH_MEMBERS, [this](const CommunityMultipleMembersArgs& news) { ShowMembers(news.communityMembers); })
      .On(PostEvents::CREATE_NEW_POST, [this] { Run(ReloadWallSoon()); })
      .On(LEAVE_MEMBER,
          [this](QObject* sender) {
            // The cast gives null for a sender that is no popup, and then RequestLeaveMember has
            // no popup but this one to close.
            Run(RequestLeaveMember(qobject_cast<UIPopupBase*>(sender)));
            TellParent(LEAVE_MEMBER);
          })
      .On(DATA_DELETE,
          [this] {
            communitiesProxy->RequestMyCommunities();
            TellParent(DATA_DELETE);
            Close();
          })
      .On(DATA_RELOAD, [this] { Run(ReloadCommunity()); })
      .On<CommunityArgs>(DATA_CHANGED, [this](const CommunityArgs& changed) {
        // The new record goes in first, since the proxy's list, the redraw and the parent all
        // follow from it.
        SetCommunity(changed.communityData);
        communitiesProxy->LoadReplaceMyCommunities(communityData->communityId, communityData);
        SetupUIElements();
        TellParent(DATA_CHANGED);
      });
  return events;
}

void V3CommunityBrowse::OnEvent(QObject* sender, const QString& evName, const Arg& args) {
  events.Handle(sender, evName, args);
}

void V3CommunityBrowse::TellParent(const QString& evName) {
  if (parentListener) parentListener->OnEvent(this, evName, {});
}

Task V3CommunityBrowse::ReloadCommunity() {
  const auto mine = co_await communitiesProxy->RequestMyCommunities();
  if (!mine) co_return;
  // In place, since the open menu shares the record.
  const auto fresh = mine->Find([this](const auto& one) { return one->communityId == communityData->communityId; });
  // A community that is missing from the list keeps its present data.
  if (fresh) *communityData = *fresh;
  SetupUIElements();
}

Task V3CommunityBrowse::ReloadWallSoon() {
  // Held to the end of the coroutine, so the busy state covers the wait and the start of the
  // reload.
  const auto busy = uiSystem->Busy();
  co_await Seconds(WALL_RELOAD_DELAY);
  wallBlock->ReloadData();
}

void V3CommunityBrowse::OnPressJoin() { Run(Join(publicJoinButton, publicRequestSentButton)); }

void V3CommunityBrowse::OnPressAskToJoin() { Run(Join(askToJoinButton, requestSentButton)); }

// Shows the request as sent before the server answers, and swaps the buttons back if it fails. A
// public community is then entered at once, which redraws the screen and reloads the members; for
// the other levels the screen is only redrawn, with the request marked as pending.
Task V3CommunityBrowse::Join(QQuickItem* joinButton, QQuickItem* sentButton) {
  if (!RequireMember()) co_return;
  Swap(joinButton, sentButton);
  const auto busy = uiSystem->Busy();
  if (!co_await Blocking(Here(Post(postJoinRequest)).Send())) {
    Swap(sentButton, joinButton);
    co_return uiSystem->ShowMessage(SERVER_ERROR);
  }
  Membership::SetAskedToJoin(*communityData, true);
  if (communityData->privacy != CommunityPrivacy::Public) {
    SetupUIElements();
  } else if (co_await Membership::Enter(communityData)) {
    SetupUIElements();
    Run(LoadMembers());
  }
}

// The sender is held weakly because it may be destroyed while the awaits run. The membership flags
// change only after the server has accepted, so a failed request leaves the record as it was and
// both popups open.
Task V3CommunityBrowse::RequestLeaveMember(Weak<UIPopupBase> sender) {
  if (!co_await Blocking(Here(Post(leaveMemberRequest)).Send())) co_return uiSystem->ShowMessage(SERVER_ERROR);
  communityData->isCurrentUserMember = false;
  Membership::SetAskedToJoin(*communityData, false);
  co_await Membership::Exit(communityData);
  TellParent(LEAVE_MEMBER);
  if (sender) sender->Close();
  Close();
}

void V3CommunityBrowse::OnPressNewPost() {
  if (!communityData) return uiSystem->ShowWarning(GENERAL_ERROR);
  // A wall post gets a new type marked as default, while a new experience takes the type of the
  // chosen chip.
  OpenComposer(Constants::POPUP_NAME_WALLPANEL_NEWPOST,
               Args::Of(WallPanelNewPostArgs{.wall = wallData,
                                             .community = communityData,
                                             .experienceType = MakeRef<ExperienceTypeData>({.isDefault = true})}));
}

void V3CommunityBrowse::OnPressCreateNewExperience() {
  if (!communityData) return uiSystem->ShowWarning(GENERAL_ERROR);
  // A picker that is already open further down would be hidden with the rest, and nothing would take the back key.
  if (uiSystem->PopupIsOpened(Constants::POPUP_NAME_CREATE_POST_AT_POSITION)) {
    return uiSystem->ShowMessage("Finish or close the post you have started first");
  }
  uiSystem->HideAllOpenedPopups();
  OpenComposer(Constants::POPUP_NAME_CREATE_POST_AT_POSITION,
               Args::Of(CreatePostAtPositionArgs{.community = communityData, .experienceType = typeFilter->Chosen()}));
}

void V3CommunityBrowse::OpenComposer(const QString& id, const Args& args) {
  // The composer may be null; otherwise this screen listens to it and so hears of the new post.
  if (auto* composer = uiSystem->ShowPopup<ICustomEventSender>(id, true, args)) composer->SetOneListener(this);
}

void V3CommunityBrowse::OnPressManage() {
  // As the listener, this screen receives the changes made in the opened popup.
  uiSystem->Open(CommunityBrowseManageArgs{.community = communityData, .members = communityMembers, .listener = this});
}

void V3CommunityBrowse::OnPressMembers() {
  uiSystem->Open(CommunityMembersArgs{.community = communityData, .members = communityMembers});
}

void V3CommunityBrowse::OnPressAddExperienceType() {
  uiSystem->Open(CommunityExperienceManageArgs{.community = communityData, .listener = this});
}

QML_TYPE(V3CommunityBrowse)

#include "moc_v3_community_browse.cpp"
