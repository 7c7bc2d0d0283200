#include <QPainter>

#include "engine/widgets/copy_node.h"
#include "support/stage.h"

namespace {

/// What `draw` leaves on a grey picture at a pixel ratio, clipped to `clip` in one of the two ways.
QImage Painted(const QRegion& clip, double ratio, bool inPieces) {
  QImage picture(QSize(120, 90) * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::gray);
  QPainter painter(&picture);
  // Drawn at a transform of its own, which must not move the clip of the next piece.
  const auto draw = [&] {
    painter.setTransform(QTransform::fromTranslate(7, 3).scale(0.5, 0.5));
    QLinearGradient blend(0, 0, 240, 180);
    blend.setColorAt(0, Qt::red);
    blend.setColorAt(1, Qt::blue);
    painter.fillRect(QRectF(0, 0, 240, 180), blend);
  };
  if (inPieces) {
    PaintClipped(painter, &clip, draw);
  } else {
    painter.setClipRegion(clip);
    draw();
  }
  return picture;
}

}  // namespace

TEST(CopyNode, PaintsAClipOfSeveralRectanglesAsTheWholeRegion) {
  const QRegion apart = QRegion(5, 5, 20, 30) + QRegion(70, 40, 30, 20);
  // Rectangles that meet, where the pieces must leave no seam.
  const QRegion touching = QRegion(10, 10, 60, 20) + QRegion(10, 30, 20, 40) + QRegion(50, 20, 40, 40);
  for (const QRegion& clip : {QRegion(15, 15, 40, 30), apart, touching}) {
    for (const double ratio : {1.0, 2.0, 1.5}) {
      SCOPED_TRACE(testing::Message() << clip.rectCount() << " rectangles at a ratio of " << ratio);
      const QImage whole = Painted(clip, ratio, false);
      EXPECT_EQ(Painted(clip, ratio, true), whole);
      EXPECT_EQ(whole.pixelColor(0, 0), QColor(Qt::gray)) << "the clip holds";
      EXPECT_NE(whole.pixelColor(clip.begin()->center() * ratio), QColor(Qt::gray)) << "and is painted";
    }
  }
}

TEST(CopyNode, CopiesEachPixelOfThePictureToOnePixelOfTheDevice) {
  QImage source(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(6 * x, 8 * y, 3 * (x + y)));
  }
  for (const double ratio : {1.0, 1.25, 2.0, 2.625}) {
    SCOPED_TRACE(testing::Message() << "at a ratio of " << ratio);
    QImage device(100, 80, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::gray);
    QPainter painter(&device);
    PaintCopy(painter, {10.4, 20.6}, source, source.rect());
    painter.end();
    EXPECT_EQ(device.copy(10, 21, 40, 30).convertToFormat(QImage::Format_RGB32), source);
    EXPECT_EQ(device.pixelColor(9, 21), QColor(Qt::gray));
    EXPECT_EQ(device.pixelColor(50, 51), QColor(Qt::gray));
  }
}

// Drawn in bands, a picture must come out as the painter draws it whole, with no seam or doubled row between bands.
TEST(CopyNode, DrawsAScaledPictureInBandsAsWhole) {
  QImage source(100, 100, QImage::Format_ARGB32_Premultiplied);
  source.fill(Qt::transparent);
  QPainter disc(&source);
  disc.setRenderHint(QPainter::Antialiasing);
  disc.setBrush(QColor(200, 40, 90, 180));
  disc.drawEllipse(source.rect());
  disc.end();
  const auto painted = [&](double ratio, double scale, bool banded) {
    QImage device(QSize(160, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::gray);
    QPainter painter(&device);
    painter.setClipRect(QRectF(3, 5, 140, 120));
    const QTransform transform = QTransform::fromTranslate(4.3, 7.6).scale(scale, scale);
    const QRectF area(0, 0, 100, 100);
    if (banded) {
      PaintScaled(painter, transform, area, source, source.rect());
    } else {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.setTransform(transform);
      painter.drawImage(area, source, source.rect());
    }
    return device;
  };
  // Whole under the painter's threshold, in two and in four bands, and whole again above them.
  for (const double ratio : {1.0, 1.5, 2.0}) {
    for (const double scale : {0.7, 0.97, 1.43, 1.9}) {
      SCOPED_TRACE(testing::Message() << "scaled by " << scale << " at a ratio of " << ratio);
      const QImage whole = painted(ratio, scale, false);
      EXPECT_EQ(painted(ratio, scale, true), whole);
      EXPECT_NE(whole.pixelColor(QPoint(50, 50) * scale * ratio), QColor(Qt::gray));
    }
  }
}
