/*
 * Draws portraits, a default profile picture and round badges, and returns them as encoded files.
 * Coordinates run from 0 to 100 across the square picture, whatever its size in pixels. Shapes are
 * painted from back to front, so the order of calls decides what covers what.
 */
#include "art/avatars.h"

#include "art/encoding.h"
#include "art/pictures.h"
#include "art/sketch.h"

namespace {

constexpr QSize SIZE(384, 384);
constexpr QRgb INK = 0x2A2230;

void DrawHairBehind(Sketch& sketch, const Looks& looks) {
  if (looks.features.contains("long")) sketch.Box({25, 18, 50, 68}, looks.hair, 24);
  if (looks.features.contains("bob")) sketch.Box({25, 18, 50, 50}, looks.hair, 21);
  if (looks.features.contains("bun")) sketch.Disc({50, 16}, 9.5, looks.hair);
  // Nine discs overlap along an arc from 0.45 to 1.05 turns.
  for (int curl = 0; looks.features.contains("curls") && curl < 9; ++curl) {
    sketch.Disc(QPointF(50, 41) + Polar(20, 0.45 + curl * 0.075), 9, looks.hair);
  }
  sketch.Oval({50, 40}, 21.5, 21, looks.hair);
}

void DrawHead(Sketch& sketch, const Looks& looks) {
  // A scarf takes the hair's colour and ends the head here, without neck, ears, beard or fringe.
  if (looks.features.contains("scarf")) {
    sketch.Oval({50, 47}, 25, 29, looks.hair);
    sketch.Oval({50, 74}, 23, 12, looks.hair);
    sketch.Oval({50, 48}, 17, 20, looks.skin);
    return;
  }
  sketch.Box({42.5, 60, 15, 22}, looks.skin.darker(112), 7.5);
  for (const double x : {31, 69}) sketch.Disc({x, 49}, 3.8, looks.skin.darker(106));
  sketch.Oval({50, 47}, 18.5, 22, looks.skin);
  if (looks.features.contains("beard")) {
    // The beard is a full oval that two ovals of skin cut back: one clears the cheeks down to y
    // 55, the other opens a gap from 55.9 to 63.1 for the mouth.
    sketch.Oval({50, 59}, 16.5, 13, looks.hair);
    sketch.Oval({50, 48.5}, 17.5, 6.5, looks.skin);
    sketch.Oval({50, 59.5}, 7, 3.6, looks.skin);
  }
  sketch.At({45, 29}, 1, -18, [&] { sketch.Oval({}, 15.5, 7.5, looks.hair); });
  sketch.At({62, 31}, 1, 48, [&] { sketch.Oval({}, 10.5, 5, looks.hair); });
}

void DrawFace(Sketch& sketch, const Looks& looks) {
  for (const double side : {-1, 1}) {
    const QPointF eye(50 + 7.5 * side, 47);
    sketch.Glow(eye + QPointF(3.5 * side, 7), 5, Sheer(0xF2665C, 0.35));
    sketch.Oval(eye, 1.7, 2.1, QColor(INK));
    sketch.Curve(eye + QPointF(-3, -5), eye + QPointF(0, -6.8), eye + QPointF(3, -5), Sheer(INK, 0.7), 1.1);
    if (looks.features.contains("glasses")) sketch.Ring(eye, 5.8, INK, 1.1);
  }
  // The rims have radius 5.8 around x 42.5 and 57.5, so the bridge fills the gap between 48.3 and
  // 51.7.
  if (looks.features.contains("glasses")) sketch.Line({48.4, 46.5}, {51.6, 46.5}, INK, 1.1);
  sketch.Curve({48.4, 53}, {50, 54.5}, {51.6, 53}, looks.skin.darker(130), 1);
  sketch.Curve({45, 58.3}, {50, 63}, {55, 58.3}, 0x8E3238, 1.5);
}

}  // namespace

QByteArray Portrait(const Looks& looks) {
  Sketch sketch(SIZE, 0);
  sketch.Backdrop(Fade(0, 100, {looks.backdrop.lighter(112), looks.backdrop}));
  // The shirt must come between these steps: it covers the ends of long hair, and the neck then
  // lies over the shirt.
  DrawHairBehind(sketch, looks);
  sketch.Oval({50, 102}, 35, 28, looks.shirt);
  DrawHead(sketch, looks);
  DrawFace(sketch, looks);
  return EncodeJpeg(sketch.Finish());
}

QByteArray DefaultProfilePicture() {
  const QColor figure(0xA9B6C2);
  Sketch sketch(SIZE, 0);
  sketch.Backdrop(QColor(0xE1E6EB));
  sketch.Disc({50, 40}, 18, figure);
  sketch.Oval({50, 94}, 34, 30, figure);
  return EncodePng(sketch.Finish());
}

QByteArray LandmarkBadge(const QString& description) {
  QBrush picture(DrawPicture(description, SIZE));
  // The brush holds a picture 384 pixels wide, so it is scaled by 100/384 to span the 100 units of
  // the sketch.
  picture.setTransform(QTransform::fromScale(100.0 / SIZE.width(), 100.0 / SIZE.height()));
  // This format has alpha, and no backdrop is painted, so the surround stays see-through.
  Sketch sketch(SIZE, 0, QImage::Format_ARGB32_Premultiplied);
  sketch.Disc({50, 51}, 49, Sheer(INK, 0.14));
  sketch.Disc({50, 50}, 48, Qt::white);
  sketch.Disc({50, 50}, 43.5, picture);
  return EncodePng(sketch.Finish());
}
