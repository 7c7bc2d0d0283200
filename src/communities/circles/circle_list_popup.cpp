/*
 * Fetches the members of a circle and, only if that succeeds, opens the screen that shows them.
 */
#include "communities/circles/circle_list_popup.h"

#include "core/helpers/popup_paths.h"
#include "core/screens/records/communities_screens.h"

Task CircleListPopup::OpenCircle(Ref<CommunityCircleData> circle, bool editMode) {
  // A circle without an id cannot be requested, so nothing opens.
  if (circle->communityCircleId.isEmpty()) co_return;
  const auto reply = co_await Blocking(
      Here(Get(getCircleMembersRequest)).With("circleId", circle->communityCircleId).As<CommunityCircleMemberData>());
  if (!reply) co_return uiSystem->ShowWarning(SERVER_ERROR);
  // The cast gives null for a derived screen that is not a listener. The community's members are
  // those the derived screen has stored by now.
  uiSystem->Open(CommunityCircleMembersArgs{.community = communityData,
                                            .members = communityMembers,
                                            .editMode = editMode,
                                            .circle = circle,
                                            .circleMembers = reply->members,
                                            .listener = dynamic_cast<ICustomEventListener*>(this)});
}

#include "moc_circle_list_popup.cpp"
