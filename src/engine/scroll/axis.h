/*
 * Lets scrolling code treat both directions alike, by picking or building the coordinates along a
 * given axis.
 */
#pragma once

#include <QPointF>
#include <QSizeF>
#include <algorithm>

using Axis = Qt::Orientation;

inline Axis Across(Axis axis) { return axis == Qt::Vertical ? Qt::Horizontal : Qt::Vertical; }
inline double Along(Axis axis, QPointF point) { return axis == Qt::Vertical ? point.y() : point.x(); }
inline double Along(Axis axis, QSizeF size) { return axis == Qt::Vertical ? size.height() : size.width(); }
inline QPointF PointOn(Axis axis, double along, double across = 0) {
  return axis == Qt::Vertical ? QPointF(across, along) : QPointF(along, across);
}

/// A closed interval on one axis.
struct Span {
  double Length() const { return max - min; }
  // Needs min to be no greater than max; a default span turns every value into 0.
  double Clamp(double value) const { return std::clamp(value, min, max); }

  double min = 0;
  double max = 0;
};
