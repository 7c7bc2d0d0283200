/*
 * Paints the whole ring in the track's color, then the filled share over it with round ends.
 */
#include "engine/widgets/arc.h"

#include <QPainter>

namespace {
/// QPainter counts sixteenths of a degree, counter-clockwise from three o'clock.
constexpr int FULL_TURN = 360 * 16;
}  // namespace

Arc::Raster Arc::Render(double density) const {
  return Paint(boundingRect(), density, [this](QPainter& painter) {
    // A pen straddles its path, so half the thickness is taken off each side to keep the stroke
    // inside.
    const QRectF ring = boundingRect() - (QMarginsF() + thickness / 2);
    painter.setPen(QPen(trackColor, thickness));
    painter.drawEllipse(ring);
    if (!(fillAmount > 0)) return;
    painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
    // A negative span runs clockwise: a share of 0.25 gives -1440.
    painter.drawArc(ring, FULL_TURN / 4, qRound(std::min(fillAmount, 1.0) * (clockwise ? -FULL_TURN : FULL_TURN)));
  });
}

QML_TYPE(Arc)
#include "moc_arc.cpp"
