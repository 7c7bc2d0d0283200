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
