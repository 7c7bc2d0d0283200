#pragma once

#include <QPointF>

/// How far inland a plan point is on a rough sketch of the earth: -1 in the open ocean, 0 at the coast, 1 inland.
double Inlandness(QPointF point);
