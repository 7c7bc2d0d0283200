#pragma once

#include "api/call.h"

/// What the app does when a notification is opened.
enum class Action {
  OpenFriendRequests = 100,
  OpenProfile = 200,
  OpenWallAtPost = 301,
  OpenComments = 400,
  OpenHashtag = 500,
  NewExperience = 600,
  ExperienceComment = 602,
  CommunityPost = 603,
  NewMember = 604,
};

/// News of something that the caller did. The values of `keys` are texts.
struct Notice {
  Action action;
  QString title;
  QString text;
  QJsonObject keys;
};

/// Sends the notice to the user's devices. Nobody hears of their own action or of someone blocked.
bool Push(Call& call, const QString& userId, const Notice& notice);
/// Pushes the notice and keeps it in the user's inbox.
void Notify(Call& call, const QString& userId, const Notice& notice);
/// The same, if the user has the switch in the column `setting` on.
void NotifyIfWanted(Call& call, const QString& userId, const char* setting, const Notice& notice);
/// The caller's name followed by `deed`.
QString CallerDid(Call& call, const QString& deed);
