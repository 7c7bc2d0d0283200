#pragma once

#include "core/data/community_data.h"
#include "core/data/wall_data.h"
#include "core/helpers/constants.h"
#include "core/screens/records/walls_screens.h"
#include "support/harness.h"

/// Steps that the tests of the composer and the drop screen share with the gallery. The user is Maya.
namespace Composing {

inline const QString COMPOSER = Constants::POPUP_NAME_WALLPANEL_NEWPOST;
inline const QString DROP_SCREEN = Constants::POPUP_NAME_CREATE_POST_AT_POSITION;
inline const QString INPUT = "What's happening here?";

/// Opens the composer for a food post at the Corner Cup.
inline void OpenAtCafe(Harness& app) {
  const auto wall = app.server.Get<Ref<WallData>>(Town::MAYA, "/v1/Walls/" + Town::WallId("Corner Cup"));
  const auto food =
      app.profile->PostCategories().Find([](const auto& data) { return data->category == PostCategoryType::Food; });
  app.Open(
      WallPanelNewPostArgs{.wall = wall, .position = wall->indicatorPosition->ToLatLongAltitude(), .category = food});
}

/// Opens the drop screen on an experience type of the Alder Runners, and gives that type.
inline Ref<ExperienceTypeData> DropExperience(Harness& app) {
  const auto runners =
      app.server.Get<List<Ref<CommunityData>>>(Town::MAYA, "/v1/Me/Communities").Find([](const auto& community) {
        return community->title == "Alder Runners";
      });
  const auto type = runners->experienceTypes.Find([](const auto& type) { return !type->isDefault; });
  app.Open(CreatePostAtPositionArgs{.community = runners, .experienceType = type});
  app.Settle();
  return type;
}

/// Gives the profile an event for the drop screen to announce.
inline void AnnounceEvent(Harness& app, int hoursLeft) {
  app.profile->UserInfo()->callouts = {MakeRef<CalloutItem>({.title = "Harbour Lights week",
                                                             .description = "Drop a post by the water to take part.",
                                                             .enabled = true,
                                                             .countDownEnabled = true,
                                                             .countdownStartUtc = Time::Now().addDays(-1),
                                                             .countdownEndUtc = Time::Now().addSecs(hoursLeft * 3600),
                                                             .calloutType = CalloutItemType::PostDropOnMap})};
}

}  // namespace Composing
