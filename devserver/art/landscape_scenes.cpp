/*
 * Draws outdoor scenes from back to front: sky, then land or water, then the things on it.
 * Horizons are shares of the picture's height, so scenes adapt to its shape. DrawSky returns the
 * sun's position, and scenes with water pass its x on to DrawSea, so the sky has to come first.
 * Many things are placed by a depth between horizon and bottom edge that also sets their size.
 */
#include <cmath>

#include "art/scenery.h"
#include "art/scenes.h"

namespace {

void DrawBalloon(Sketch& sketch, QPointF centre, double size) {
  const QColor colour = sketch.OneOf({0xFF5C77, 0xFFB33D, 0x18B7B0, 0x7A5CE0, 0xF2703C});
  // The balloon drifts round a circle of radius 1.2, once for each unit of time. Adding the size
  // shifts the phase, so balloons of different sizes do not move in step.
  sketch.At(centre + Polar(1.2, sketch.time + size), size, 0, [&] {
    for (const double side : {-1, 1}) sketch.Line({3 * side, 14}, {1.6 * side, 19}, 0x5A4032, 0.3);
    sketch.Box({-2.1, 18.5, 4.2, 3.2}, QColor(0x8A5A3B), 0.7);
    sketch.Shape({{-9.4, 7.4}, {9.4, 7.4}, {3, 15}, {-3, 15}}, colour.darker(108));
    sketch.Disc({}, 12, colour);
    // Ovals 7.8 and 3.2 in half width over a disc of 12 leave upright stripes in alternating
    // colours.
    sketch.Oval({0, 1.2}, 7.8, 13.2, QColor(0xFFF6E8));
    sketch.Oval({0, 1.4}, 3.2, 13.4, colour);
  });
}

void DrawFlower(Sketch& sketch, QPointF head, double size) {
  const QColor petals = sketch.OneOf({0xFF6B8B, 0xFFFFFF, 0xFFC145, 0xB58CF0, 0xFF8A5B});
  // The stem is drawn outside the block below so that it does not turn with the head, and is
  // therefore scaled by hand.
  sketch.Curve(head, head + QPointF(2, 8) * size, head + QPointF(0, 22) * size, 0x2F7D4A, 0.6 * size);
  // Six petals repeat every 60 degrees, so a wider range of turns would add no new look.
  sketch.At(head, size, sketch.Between(0, 60), [&] {
    for (int petal = 0; petal < 6; ++petal) sketch.Disc(Polar(2.7, petal / 6.0), 1.9, petals);
    sketch.Disc({}, 1.6, QColor(0xF29E1F));
  });
}

/// Draws the sky, the far shore and the water, and returns the height of the horizon.
double DrawBay(Sketch& sketch, const Light& light, double share) {
  const double horizon = sketch.height * share;
  const QPointF sun = DrawSky(sketch, light, horizon);
  // The shore is drawn before the sea, so that the water can cover its foot.
  DrawRidge(sketch, horizon - 2, 4, Mix(light.sky, light.shade, 0.25), light.sky);
  DrawSea(sketch, light, horizon, sun.x());
  return horizon;
}

}  // namespace

void DrawSkyline(Sketch& sketch, const Light& light) {
  const double horizon = sketch.height * 0.74;
  // The sky is given a horizon 18 units above the one that the towers and the sea use.
  const QPointF sun = DrawSky(sketch, light, horizon - 18);
  DrawTowers(sketch, light, horizon, horizon * 0.62);
  DrawSea(sketch, light, horizon, sun.x());
}

void DrawHarbour(Sketch& sketch, const Light& light) {
  const double horizon = DrawBay(sketch, light, 0.56);
  DrawBirds(sketch, {sketch.width * 0.3, horizon * 0.45}, light.shade);
  // The places run from far to near, so nearer boats cover farther ones. At height 100 the horizon
  // is 56, and depth 0.68 gives a waterline near 86 and a size of about 1.64.
  for (const QPointF place : {QPointF(0.52, 0.1), QPointF(0.82, 0.3), QPointF(0.28, 0.68)}) {
    const QPointF waterline{sketch.width * place.x() + sketch.Between(-7, 7),
                            std::lerp(horizon, sketch.height, place.y())};
    DrawSailboat(sketch, waterline, 0.35 + 1.9 * place.y(), light);
  }
}

void DrawHeadland(Sketch& sketch, const Light& light) {
  const double horizon = DrawBay(sketch, light, 0.64);
  const QPointF foot(sketch.width * 0.72, horizon + 12);
  DrawSailboat(sketch, {sketch.width * 0.2, horizon + 10}, 0.55, light);
  sketch.At(foot, 1, 0, [&] {
    // The beam appears only in dark light. It widens from a point 48 above the foot to 32 units at
    // its far end, and the lighthouse drawn later covers its start.
    if (light.isDark) sketch.Shape({{0, -48}, {-120, -66}, {-120, -34}}, Sheer(0xFFF0B8, 0.22));
    sketch.Shape({{-44, 70}, {-30, 20}, {-21, 14}, {-15, 0}, {60, -3}, {60, 70}}, Mix(light.shade, light.sky, 0.18));
    sketch.Shape({{-16, 70}, {-6, 22}, {10, 12}, {60, 6}, {60, 70}}, light.shade);
    sketch.Oval({24, -0.5}, 40, 3.4, Mix(0x5FAF6B, light.shade, 0.35));
  });
  DrawLighthouse(sketch, foot, 1.1);
  DrawBirds(sketch, {sketch.width * 0.3, horizon * 0.55}, light.shade);
}

void DrawBridge(Sketch& sketch, const Light& light) {
  const double deck = DrawBay(sketch, light, 0.66) + 2;
  const QColor steel = Mix(0xE0523F, light.shade, light.isDark ? 0.55 : 0.15);
  const double span = sketch.width * 0.56;
  // The towers stand at -0.34, 0.22 and 0.78 of the width. The first is out of sight but is needed
  // for the cable that enters from the left.
  for (int tower = -1; tower < 2; ++tower) {
    const double x = sketch.width * 0.22 + tower * span;
    sketch.Curve({x, deck - 38}, {x + span / 2, deck + 28}, {x + span, deck - 38}, steel, 0.9);
    // A sixteenth is exact in binary, so the loop ends cleanly at 1 after 15 hangers.
    for (double t = 0.0625; t < 1; t += 0.0625) {
      // This follows the cable's quadratic curve: its control point lies 66 below the ends, and 2
      // * 66 gives 132. At t = 0.5 the cable hangs 33 down, 5 above the deck. Changing the cable's
      // heights means changing this too.
      const QPointF top(x + span * t, deck - 38 + 132 * t * (1 - t));
      sketch.Line(top, {top.x(), deck}, steel, 0.28);
      if (light.isDark) sketch.Glow(top, 1.8, 0xFFE3A3);
    }
    sketch.Box({x - 1.7, deck - 41, 3.4, 54}, steel, 0.5);
    sketch.Box({x - 4, deck + 11, 8, 3}, light.shade, 0.8);
  }
  // The deck comes last, to cover the feet of the hangers and cross in front of the towers.
  sketch.Box({0, deck, sketch.width, 2.4}, steel.darker(120));
}

void DrawHills(Sketch& sketch, const Light& light) {
  const double horizon = sketch.height * 0.5;
  DrawSky(sketch, light, horizon + 6);
  for (int ridge = 0; ridge < 5; ++ridge) {
    // The mix runs from 0.16 at the farthest ridge to 1 at the nearest, while the haze at the foot
    // falls from 0.4 to 0. The ridges step down from 0.5 to 0.92 of the height.
    const QColor top = Mix(light.sky, light.shade, 0.16 + 0.21 * ridge);
    DrawRidge(sketch, horizon * (1 + 0.21 * ridge), 6, top, Mix(top, light.horizon, 0.4 - 0.1 * ridge));
  }
  DrawBirds(sketch, {sketch.width * 0.7, horizon * 0.5}, light.shade);
}

void DrawBalloons(Sketch& sketch, const Light& light) {
  DrawHills(sketch, light);
  // The balloons go from smallest to largest, so a nearer one would cover a farther one.
  DrawBalloon(sketch, {sketch.width * 0.14, sketch.height * 0.22}, 0.45);
  DrawBalloon(sketch, {sketch.width * 0.8, sketch.height * 0.42}, 0.75);
  DrawBalloon(sketch, {sketch.width * 0.42, sketch.height * 0.36}, 1.4);
}

void DrawPark(Sketch& sketch, const Light& light) {
  const double horizon = sketch.height * 0.58;
  DrawSky(sketch, light, horizon - 8);
  // The towers get a light of their own whose shade is mixed towards the sky, which makes them
  // look distant.
  DrawTowers(sketch, {light.zenith, light.sky, light.horizon, light.sun, Mix(light.sky, light.shade, 0.3)}, horizon + 4,
             36);
  DrawRidge(sketch, horizon, 2, Mix(0x9BD37A, light.horizon, 0.25), 0x5DB264);
  DrawRidge(sketch, horizon + 20, 3, 0x7CC56B, 0x3F9A58);
  const QPointF pond(sketch.width * 0.52, std::lerp(horizon, sketch.height, 0.62));
  // The bank is drawn first and is 2 units wider than the water on either side, so it remains as a
  // rim.
  sketch.Oval(pond, 32, 8.5, QColor(0xD8E6B0));
  sketch.Oval(pond, 30, 7.2, Fade(pond.y() - 7, pond.y() + 7, {light.sky, light.zenith}));
  // The trees are listed by growing depth, so nearer ones cover farther ones; their sizes run from
  // 0.65 to 1.82.
  for (const QPointF place : {QPointF(0.36, 0.1), QPointF(0.6, 0.13), QPointF(0.76, 0.22), QPointF(0.2, 0.3),
                              QPointF(0.93, 0.66), QPointF(0.06, 0.88)}) {
    const QColor leaves = sketch.OneOf({0x3FA266, 0x5DB85F, 0x2F8F62, 0xF5A9C0, 0xF2B441});
    DrawTree(sketch, {sketch.width * place.x(), std::lerp(horizon, sketch.height, place.y())}, 0.5 + 1.5 * place.y(),
             leaves);
  }
}

void DrawFlowers(Sketch& sketch, const Light& light) {
  const double horizon = sketch.height * 0.42;
  DrawSky(sketch, light, horizon);
  DrawRidge(sketch, horizon - 2, 4, Mix(0x7DB98A, light.sky, 0.4), 0x7DB98A);
  DrawRidge(sketch, horizon + 6, 2, 0x8FCB6E, 0x3E9655);
  for (int flower = 0; flower < 110; ++flower) {
    // The power crowds flowers towards the horizon: number 55 of 110 is only about 0.29 of the way
    // down. Depth grows with the number, so larger, nearer flowers are drawn last.
    const double near = std::pow(flower / 110.0, 1.8);
    DrawFlower(sketch, {sketch.Between(0, sketch.width), std::lerp(horizon + 9, sketch.height, near)},
               0.25 + 1.4 * near);
  }
}
