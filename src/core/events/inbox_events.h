#pragma once

/// What the home screen and the screens with the inbox tell each other.
namespace InboxEvents {
/// To the home screen, which fetches the notifications again.
inline constexpr char EVENT_UPDATE_NOTIFICATIONS[] = "eventUpdateNotifications";
/// To the user menu; carries `UserNotificationListEventArgs`.
inline constexpr char ON_RECEIVE_NEW_NOTIFICATIONS[] = "OnReceiveNewNotifications";
}  // namespace InboxEvents
