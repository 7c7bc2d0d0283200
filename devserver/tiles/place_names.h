#pragma once

#include <QPoint>
#include <QString>

constexpr auto TOWN_NAME = "Port Alder";

/// The name of a grid line: one that runs east when `runsEast`, else one that runs south.
QString StreetName(int line, bool runsEast);

QString DistrictName(QPoint district);
QString ParkName(QPoint quarter);

/// A house number and street for a plan point, as the map shows them.
QString StreetAddress(QPointF point);

/// The district that holds a plan point.
QString DistrictAt(QPointF point);
