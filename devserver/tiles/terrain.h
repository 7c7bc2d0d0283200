#pragma once

#include <QList>
#include <QPolygonF>
#include <QRectF>

constexpr double RIVER_WIDTH = 130;

/// Roughly how far a plan point is from the sea, negative in the water. Bays smaller than `detail` are left out.
double DistanceToSea(QPointF point, double detail = 0);

/// Roughly how far a plan point is from the nearest wood, negative among the trees.
double DistanceToWoods(QPointF point);

/// Roughly how far a plan point is from the nearest river bank, negative in the water.
double DistanceToRiver(QPointF point);

/// The courses of the rivers that come near `area`, with a point every `step` units.
QList<QPolygonF> RiversNear(const QRectF& area, double step);

/// Whether there is no water or wood within `room` units.
bool IsOpenLand(QPointF point, double room);
