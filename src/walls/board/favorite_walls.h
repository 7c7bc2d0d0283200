#pragma once

#include "core/data/wall_data.h"
#include "core/rest/request.h"

/// Sends `request` to make a wall a favourite, or no longer one, and keeps the profile's list in step even when the
/// screen has gone. `undo` is called, while `owner` lives, if the list is full or the server refuses.
void SaveFavoriteWall(RequestBuilder request, const Ref<WallData>& wall, bool favorite, const QObject* owner,
                      std::function<void()> undo);
