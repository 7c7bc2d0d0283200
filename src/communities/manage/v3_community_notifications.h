/*
 * Declares the notification switches of a community, the bits behind them and the record that
 * carries them to and from the server.
 */
#pragma once

#include "communities/common/community_popup.h"
#include "engine/widgets/toggle.h"

/// The switches for what a community may notify the user of.
class V3CommunityNotifications : public CommunityPopup {
  Q_OBJECT
  FIELD(PathItemAsset*, notificationsRequest)
  FIELD(QQuickItem*, canvasGroup)
  FIELD(Toggle*, newExperienceToggle)
  FIELD(Toggle*, changeExperienceToggle)
  FIELD(Toggle*, commentToggle)
  FIELD(Toggle*, newPostToggle)
  FIELD(Toggle*, memberToggle)
  FIELD(Toggle*, upcomingToggle)

 public:
  // Each value is a separate bit, so they combine by OR: 1 + 8 = 9 means new experiences and new
  // posts.
  enum Notification {
    None = 0,
    NewExperience = 1,
    UpdateExperience = 2,
    CommentExperience = 4,
    NewPost = 8,
    NewMember = 16,
    CommunityExperienceNearby = 32,
    UpcomingExperience = 64,
  };

  struct NotificationData {
    /// The mask as a decimal number.
    QString notification;
    RECORD(NotificationData, notification)
  };

  void Setup(const Args& args) override;

 private:
  List<std::pair<Notification, Toggle*>> Switches() const;
  void ShowSettings();
  Task Load();
  Task Save();

  // Holds the last mask loaded or saved, except during a save, when it already has the new value.
  int notificationSettings = None;
};
