/*
 * Presents a community and sends the request to join it. Depending on privacy and the answer, Join
 * ends with a message, a pending request or full entry followed by the welcome screen. The address
 * loads separately, so the rest shows without waiting for it.
 */
#include "communities/join/v3_community_join.h"

#include "communities/common/membership.h"
#include "core/data/wall_data.h"
#include "core/events/community_events.h"
#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"

void V3CommunityJoin::Setup(const Args& args) {
  Present<CommunityJoinArgs>(args);
  Run(LoadAddress());
  communityTitle->SetText(communityData->title);
  communityDescription->SetText(communityData->description);
  communityJoinText->SetText(
      communityData->privacy == CommunityPrivacy::Public
          ? "Join to engage with the community and get notifications about new experiences and updates..."
          : "Join to get access to the community experiences and other content.");
  // A hidden community's home is not offered before the user has joined.
  Objects::SetActive(openCommunityHomeButton, communityData->privacy != CommunityPrivacy::Hidden);
}

Task V3CommunityJoin::LoadAddress() {
  const auto wall = co_await Get(getWallDataFromWallId).With("wallId", communityData->communityHomeId).As<WallData>();
  if (!wall) co_return ReportFailure(wall.Error());
  communityAddress->SetText(wall->name.isEmpty() ? wall->address : wall->name);
}

Task V3CommunityJoin::Join() {
  const auto accepted = co_await Blocking(Here(Post(joinCommunity)).As<bool>());
  // Integer division gives the status class: 503 gives 5 and shows the server error, while 409
  // gives 4 and falls through to the message about an earlier request, as does an answer of false.
  if (!accepted && accepted.Error().StatusCode / 100 != 4) {
    uiSystem->ShowMessage(SERVER_ERROR);
  } else if (!accepted.ValueOr(false)) {
    uiSystem->ShowMessage(
        Format("A request to join {0} community sent is already sent, please wait for the admin to accept the request",
               communityData->title));
  } else if (communityData->privacy != CommunityPrivacy::Public) {
    Membership::SetAskedToJoin(*communityData, true);
    uiSystem->ShowMessage(Format("Request to join {0} community sent", communityData->title));
    Close();
  } else if (co_await Membership::Enter(communityData)) {
    // Only after entry succeeds does the welcome replace this screen.
    Close();
    uiSystem->Open(CommunityAcceptJoinArgs{.community = communityData}, true);
    SendEvent(CommunityEvents::REFRESH_MEMBERS);
  }
}

QML_TYPE(V3CommunityJoin)

#include "moc_v3_community_join.cpp"
