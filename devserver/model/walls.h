#pragma once

#include "api/call.h"

/// Makes a wall of the kind "building", "pin", "home" or "chat", and returns its id.
QString CreateWall(Call& call, const char* kind, const Place& place, const QString& id = {});
void MoveWall(Call& call, const QString& id, const Place& place);
/// 404 for an unknown wall, for a chat that the caller is not in, and for the home of a hidden community that
/// the caller is not in.
Row RequireWall(Call& call, const QString& id);
/// The wall of the building that holds the point; off buildings, of the nearest place within 30 m. Made when there is
/// none.
Row WallAt(Call& call, GeoPoint point);
Place PlaceOf(const Row& wall);

/// `SimpleWallData`.
QJsonObject SimpleWallJson(Call& call, const Row& wall);
/// `WallData`, counting only what the caller may see.
QJsonObject WallJson(Call& call, const Row& wall);
