#pragma once

#include <QPoint>
#include <QString>

constexpr auto TOWN_NAME = "Port Alder";

/// The name of a grid line: one that runs east when `runsEast`, else one that runs south.
QString StreetName(int line, bool runsEast);

QString DistrictName(QPoint district);
QString ParkName(QPoint quarter);

struct Building;

/// A house number and street for a plan point, as the map shows them.
QString StreetAddress(QPointF point);
/// The one address of a building: even numbers on the north side of a street, odd on the south, rising eastward.
QString BuildingAddress(const Building& building);
/// What tells the building apart from all others, for matching a point to it.
QString BuildingKey(const Building& building);

/// The district that holds a plan point.
QString DistrictAt(QPointF point);
