#pragma once

#include "core/events/custom_event.h"

/// From a place's pin to the pins' manager.
namespace PinEvents {
/// Carries a `PinEventArgs`.
inline constexpr char POSTS_PRESSED[] = "posts";
/// Carries a `PinRenderSpaceArgs`.
inline constexpr char CHANGE_RENDER_SPACE[] = "change_renderspace";
}  // namespace PinEvents

/// What the home screen hears from the screens that it opens; the inbox's news are in core's `InboxEvents`.
namespace HomeEvents {
/// A highlight has been chosen, or the highlights have closed.
inline constexpr char SHOW_HIGHLIGHTS[] = "EventShowHighlights";
inline constexpr char HIDE_HIGHLIGHTS[] = "EventHideHighlights";
/// Asks for the composer of a new pin.
inline constexpr SharedEvent<> CREATE_NEW_POST{"CreateNewPost"};
}  // namespace HomeEvents
