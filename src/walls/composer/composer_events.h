#pragma once

#include "core/data/category_data.h"
#include "core/data/wall_data.h"

/// The named events between the composer and the screens that work with it.
namespace ComposerEvents {
/// From the composer, which has made way for the map.
inline constexpr char ON_CHANGE_LOCATION_EVENT[] = "OnChangeLocationEvent";
/// Carries `CreateFreePostArgs`.
inline constexpr char ON_LOCATION_CHANGED_EVENT[] = "OnLocationChangedEvent";
inline constexpr char ON_ABRUPT_CLOSE_EVENT[] = "OnAbruptCloseEvent";
}  // namespace ComposerEvents

/// The place that the user has confirmed for a post that is being written.
struct CreateFreePostArgs {
  Ref<WallData> wallData;
  Ref<PostCategoryData> categoryData;
  LatLongAltitude location;
};
