#pragma once

/// From a place's pin to the pins' manager.
namespace PinEvents {
/// Carries a `PinEventArgs`.
inline constexpr char POSTS_PRESSED[] = "posts";
/// Carries a `PinRenderSpaceArgs`.
inline constexpr char CHANGE_RENDER_SPACE[] = "change_renderspace";
}  // namespace PinEvents

/// What the home screen hears from the screens that it opens, and tells them.
namespace HomeEvents {
/// A highlight has been chosen, or the highlights have closed.
inline constexpr char SHOW_HIGHLIGHTS[] = "EventShowHighlights";
inline constexpr char HIDE_HIGHLIGHTS[] = "EventHideHighlights";
/// Asks for the notifications again.
inline constexpr char UPDATE_NOTIFICATIONS[] = "eventUpdateNotifications";
/// Asks for the composer of a new pin.
inline constexpr char CREATE_NEW_POST[] = "CreateNewPost";
/// To the menu: carries a `UserNotificationListEventArgs` with every notification.
inline constexpr char ON_RECEIVE_NEW_NOTIFICATIONS[] = "OnReceiveNewNotifications";
}  // namespace HomeEvents
