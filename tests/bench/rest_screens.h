#pragma once

#include "engine/async/task.h"

/// Opens one of the screens that the idle benchmark measures at rest, as a user would reach it, and ends once it is
/// open. `wallId` is the wall of the sample post link. "map" and "link" open nothing: the map is there, and the link
/// was given at the start.
Task OpenScreenAtRest(QString screen, QString wallId);
