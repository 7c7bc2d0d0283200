/*
 * Extends the feed overlay for a community's experience with its type, its community and the
 * viewer's answer. Initialize takes what the feed already knows, and PostWillFocus loads the rest
 * in two independent tasks. Each task ends by refreshing the title, which stays empty until both
 * the type and the community are there. Membership decides between the join controls and the
 * answer, and is checked again some time after a join or leave event.
 */
#include "feed/pager/v3_experience_feed_front_panel.h"

#include "core/events/community_events.h"
#include "core/events/feed_pager_events.h"
#include "core/helpers/date_time_helper.h"
#include "core/helpers/graphics_helper.h"
#include "core/helpers/popup_paths.h"
#include "core/profile/communities_proxy.h"
#include "core/profile/i_user_profile.h"
#include "core/screens/records/communities_screens.h"
#include "core/screens/ui_popup_base.h"
#include "core/session/user_auth.h"

namespace {
/// How long the list of the user's communities is given to show a join or a leave.
constexpr double REFRESH_SECONDS = 2;

bool IsMemberOf(const Ref<CommunityData>& community) {
  // The user's own list takes precedence over the community passed in, whose flags count only when
  // the list has no entry with that id. An administrator counts as a member.
  const auto own = Inject<CommunitiesProxy>()->MyCommunities().Find(
      [&](const auto& other) { return other->communityId == community->communityId; });
  const CommunityData& known = own ? *own : *community;
  return known.isCurrentUserMember || known.isCurrentUserAdmin;
}
}  // namespace

V3ExperienceFeedFrontPanel::V3ExperienceFeedFrontPanel() {
  events.On<PostStatusEventArgs>(CommunityEvents::SET_POST_STATUS,
                                 [this](const PostStatusEventArgs& answer) { rsvp->ChangeStatus(answer.postStatus); });
  for (const char* name : {CommunityEvents::REFRESH_MEMBERS, CommunityEvents::LEAVE_MEMBER}) {
    events.On(name, [this] { Run(WaitForServerRefresh()); });
  }
}

void V3ExperienceFeedFrontPanel::Initialize(Ref<PostData> post, V3FeedBasePost* cell,
                                            Ref<ExperienceTypeData> experienceType, Ref<CommunityData> community) {
  // The panel can be initialized again for another post, so running loads must stop before the
  // fields change; a late reply would otherwise put the earlier post's type or community on this
  // one.
  CancelLoads();
  rsvp->Reset();
  // Both fields must be set before the base Initialize, which calls the overridden
  // SetCategoryIconWithTitle, and that reads them.
  experienceTypeData = experienceType;
  communityData = community;
  V3FeedFrontPanel::Initialize(post, cell, experienceType, community);
  communityTitle->SetText({});
  communityImage->Clear();
  Objects::SetActive(joinCommunityObjects, false);
  Objects::SetActive(circleVisibilityGo, post->visibility == CommunityPostVisibility::SpcecifiedCircles);
  // Comes after the base Initialize because HasOverlayText reads the post the panel is showing.
  Objects::SetActive(moreDetailsButton, HasOverlayText());
}

void V3ExperienceFeedFrontPanel::CancelLoads() {
  experienceLoad.Cancel();
  communityLoad.Cancel();
}

void V3ExperienceFeedFrontPanel::PostWillFocus() {
  V3FeedFrontPanel::PostWillFocus();
  // A load still under way is left alone. A finished one runs again on the next focus, but skips
  // the request when its data is present and only refreshes the display. After a failure the data
  // is still absent, so focusing the page again retries.
  if (!experienceLoad.IsRunning()) experienceLoad.task = Run(LoadExperienceType());
  if (!communityLoad.IsRunning()) communityLoad.task = Run(LoadCommunity());
}

Task V3ExperienceFeedFrontPanel::LoadExperienceType() {
  // A type delivered with the feed needs no request.
  if (!experienceTypeData) {
    Objects::SetActive(experienceLoading, true);
    const auto type = co_await Get(experienceDataRequest)
                          .With("wallId", WallId())
                          .With("experienceTypeId", PercentEncode(postData->experienceTypeId))
                          .Track(experienceLoad.request)
                          .As<ExperienceTypeData>();
    if (!type) co_return ReportFailure(type.Error());
    experienceTypeData = *type;
  }
  Objects::SetActive(experienceLoading, false);
  // The loads may finish in either order. Whichever comes last finds both values and fills in the
  // title; the earlier one leaves it empty.
  SetCategoryIconWithTitle();
}

Task V3ExperienceFeedFrontPanel::LoadCommunity() {
  if (!communityData) {
    Objects::SetActive(communityLoading, true);
    const auto community =
        co_await Get(communityDataRequest).With("wallId", WallId()).Track(communityLoad.request).As<CommunityData>();
    if (!community) co_return ReportFailure(community.Error());
    communityData = *community;
  }
  ShowCommunity();
}

// Requires communityData. It also runs again after a membership change, so it sets the join
// controls and the answer anew each time.
void V3ExperienceFeedFrontPanel::ShowCommunity() {
  Objects::SetActive(communityLoading, false);
  communityTitle->SetText(communityData->title);
  communityBg->SetColor(GraphicsHelper::ColorFromHTML("#" + communityData->color));
  communityImage->Load(communityData->image);
  const bool isMember = IsMemberOf(communityData);
  Objects::SetActive(joinCommunityObjects, !isMember);
  // A viewer who is no member loses any answer shown before. A member's answer is loaded for this
  // post, except in an anonymous session, where nothing is requested.
  if (!isMember) {
    rsvp->Reset();
  } else if (!Inject<IUserAuthSystem>()->IsAnonymous()) {
    rsvp->Load(communityData->communityHomeId, postData->postId);
  }
  SetCategoryIconWithTitle();
}

void V3ExperienceFeedFrontPanel::SetCategoryIconWithTitle() {
  if (!experienceTypeData || !communityData) return titleText->SetText({});
  const QColor color = GraphicsHelper::SetupExperienceIcon(
      Inject<IUserProfile>()->GetCommunityPresets(), *communityData, *experienceTypeData, categoryBg, categoryIcon);
  // The date is optional. A type "Tour" at "1 Main St" reads "Tour @ 1 Main St", and with a date "
  // Next " and the formatted time follow.
  const QString& date = experienceTypeData->experienceDateTime;
  const QString next = date.isEmpty() ? QString() : " Next " + DateTimeHelper::GetTimeFormat(date);
  titleText->SetMarkup(Title(color.name(), experienceTypeData->title, wallData ? wallData->address : QString()) + next);
}

Task V3ExperienceFeedFrontPanel::WaitForServerRefresh() {
  // Held until the coroutine ends, so it spans the whole wait.
  const auto busy = uiSystem->Busy();
  co_await Seconds(REFRESH_SECONDS);
  // The community may not have loaded yet; in that case LoadCommunity will check the membership
  // itself. Otherwise only the membership and the answer are looked up again, without requesting
  // the community.
  if (communityData) ShowCommunity();
}

void V3ExperienceFeedFrontPanel::OpenAndListen(const QString& id, const Args& args) {
  // Listening to the popup lets its events reach the handlers registered in the constructor. No
  // popup means nothing to listen to.
  if (auto* popup = uiSystem->ShowPopup<ICustomEventSender>(id, false, args)) popup->SetOneListener(this);
}

void V3ExperienceFeedFrontPanel::OpenRSVPPanel() {
  if (RequireMember())
    OpenAndListen(CommunityExperienceRSVPArgs::ID, Args::Of(CommunityExperienceRSVPArgs{rsvp->MyPostStatus()}));
}

void V3ExperienceFeedFrontPanel::JoinCommunity() {
  if (RequireMember() && communityData)
    OpenAndListen(CommunityJoinArgs::ID, Args::Of(CommunityJoinArgs{communityData}));
}

void V3ExperienceFeedFrontPanel::OpenCommunityHome() {
  // With the communities browser already open, leaving the feed takes the place of opening it a
  // second time.
  if (uiSystem->PopupIsOpened(Constants::POPUP_COMMUNITIES_BROWSE)) return SendEvent(FeedEvents::EXIT_FEED_VIEW);
  if (communityData) uiSystem->Open(CommunityBrowseArgs{.community = communityData, .listener = this});
}

void V3ExperienceFeedFrontPanel::OpenAttendeesList() {
  if (!RequireMember() || !communityData) return;
  uiSystem->Open(CommunityExperienceAttendeesArgs{.community = communityData, .experience = postData}, true);
}

void V3ExperienceFeedFrontPanel::OnMoreClick() {
  // Only the community is required here; the experience type may still be absent when it is handed
  // over.
  if (!communityData) return;
  uiSystem->Open(CommunityExperienceActionsArgs{wallData, postData, communityData, experienceTypeData}, true);
}

QML_TYPE(V3ExperienceFeedFrontPanel)

#include "moc_v3_experience_feed_front_panel.cpp"
