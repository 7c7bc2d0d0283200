#pragma once

#include <QMap>

#include "core/data/enums.h"
#include "engine/async/task.h"

class IPostScreen;

/// What pushes, links and the inbox have in common in opening what they are about.
namespace NotificationTargets {

using Parameters = QMap<QString, QString>;

/// False, and a line in the log, when something that the action needs is missing or unreadable.
bool HasParameters(NotificationActionType type, const Parameters& parameters);
bool IsChatWall(const Parameters& parameters);
bool IsChatMessage(const Parameters& parameters);
IPostScreen* OpenChat(const QString& wallId);
/// Opens a place on the map, a profile, a hashtag or one of the user's communities; nothing for another action.
Task Open(NotificationActionType type, Parameters parameters);

}  // namespace NotificationTargets
