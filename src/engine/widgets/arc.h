#pragma once

#include <QColor>

#include "engine/widgets/raster_widget.h"

/// A ring that is filled from the top by a share of its length: progress, countdowns and spinners.
class Arc : public RasterWidget {
  Q_OBJECT
  LOOK(double, fillAmount, 1)
  LOOK(bool, clockwise, true)
  LOOK(double, thickness, 9)
  LOOK(QColor, color, Qt::white)
  LOOK(QColor, trackColor, Qt::transparent)

 public:
  double FillAmount() const { return fillAmount; }
  void SetFillAmount(double share) { fillAmountWrite(share); }
  void SetClockwise(bool value) { clockwiseWrite(value); }
  void SetColor(const QColor& value) { colorWrite(value); }

 private:
  Raster Render(double density) const override;
};
