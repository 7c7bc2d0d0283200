/*
 * Draws a small animated landscape on a timer and offers it as a camera's pictures. Time is
 * counted in pictures drawn, not read from a clock, so after a pause the scene goes on from where
 * it stopped.
 */
#include "platform/desktop/media/test_picture_feed.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr int FRAMES_PER_SECOND = 15;

QPainterPath Ridge(double level, double phase) {
  // The outline runs from the bottom left corner along a wave to the bottom right, so filling it
  // colours all below the wave. A level of 0.62 puts the wave around 595 pixels down, 36 either
  // way.
  QPainterPath ridge({0, HEIGHT});
  for (int x = 0; x <= WIDTH; x += 10) ridge.lineTo(x, HEIGHT * level + 36 * std::sin(phase + x / 95.0));
  ridge.lineTo(WIDTH, HEIGHT);
  return ridge;
}

}  // namespace

TestPictureFeed::TestPictureFeed(bool frontFacing) : frontFacing(frontFacing) {
  // Drawn at once, so `Frame` has a picture before the timer first fires.
  Draw();
  timer.callOnTimeout([this] { Draw(); });
  timer.start(1000 / FRAMES_PER_SECOND);
}

std::vector<CameraDevice> TestPictureFeed::Devices() {
  return {{"Test picture (front)", true}, {"Test picture (back)", false}};
}

std::unique_ptr<ICameraFeed> TestPictureFeed::Open(const QString& name) {
  // Any name but the front one gives the back picture.
  return std::make_unique<TestPictureFeed>(name == Devices().front().name);
}

void TestPictureFeed::Draw() {
  const double seconds = static_cast<double>(count++) / FRAMES_PER_SECOND;
  QLinearGradient sky(0, 0, 0, HEIGHT * 0.7);
  sky.setColorAt(0, frontFacing ? QColor(0x3d8bfd) : QColor(0x151a3d));
  sky.setColorAt(1, frontFacing ? QColor(0xffd9a8) : QColor(0x7a4f9e));

  QImage picture(WIDTH, HEIGHT, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.fillRect(picture.rect(), sky);
  painter.setBrush(QColor(0xfff4d6));
  painter.drawEllipse(QPointF(WIDTH * (0.5 + 0.3 * std::sin(seconds / 2)), HEIGHT * (0.36 - 0.08 * std::cos(seconds))),
                      64, 64);
  for (int ridge = 0; ridge < 3; ++ridge) {
    // Each ridge further down is darker, at 100, 135 and 170, and its wave moves faster.
    const QColor colour = QColor(frontFacing ? 0x5cb58a : 0x35406e).darker(100 + 35 * ridge);
    painter.fillPath(Ridge(0.62 + 0.11 * ridge, 2 * ridge + seconds * 0.3 * (ridge + 1)), colour);
  }
  painter.end();

  frame = picture;
  onFrame.Raise(picture);
}
