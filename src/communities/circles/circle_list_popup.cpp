#include "communities/circles/circle_list_popup.h"

#include "core/helpers/popup_paths.h"

Task CircleListPopup::OpenCircle(Ref<CommunityCircleData> circle, bool editMode) {
  if (circle->communityCircleId.isEmpty()) co_return;
  const auto reply = co_await Blocking(
      Here(Get(getCircleMembersRequest)).With("circleId", circle->communityCircleId).As<CommunityCircleMemberData>());
  if (!reply) co_return uiSystem->ShowWarning(SERVER_ERROR);
  uiSystem->ShowPopup(Constants::POPUP_COMMUNITIES_MEMBERS_CIRCLE, false,
                      {communityData, communityMembers, editMode, circle, reply->members, this});
}

#include "moc_circle_list_popup.cpp"
