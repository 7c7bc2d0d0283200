#pragma once

/// What other features ask of the home screen, which lives in a folder above them. While it is open, find it as any
/// other screen: `uiSystem->FindOpenedPopup<IHomeScreen>(Constants::POPUP_NAME_HOMEPANEL)`.
class IHomeScreen {
 public:
  virtual ~IHomeScreen() = default;

  /// Shows the dot on the chats button while any chat is unread.
  virtual void SetChatsNotificationDotVisible(int unreadChats) = 0;
  /// One unread chat fewer, read from a place's wall.
  virtual void UnreadChatOpenedFromWall() = 0;
};
