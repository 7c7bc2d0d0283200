#pragma once

#include "core/data/notification_data.h"
#include "engine/async/task.h"

/// Opens what an inbox entry is about. A wall that is no chat is left to `openWall`; an entry that lacks a parameter
/// opens nothing.
Task OpenNotification(UserNotificationData notification, std::function<void()> openWall);
