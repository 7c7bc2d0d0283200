/*
 * Paints the outdoor pieces that scenes stack from back to front, each one covering what was drawn
 * before. Objects are drawn around their own foot or waterline through `Sketch::At`, with y
 * negative upwards, so callers only place and scale them. All random choices come from the
 * sketch's single sequence, so adding, removing or reordering one changes everything drawn later.
 * The number of choices must not depend on `time`, or the frames of an animation would no longer
 * match.
 */
#include "art/scenery.h"

#include <cmath>

namespace {

void DrawCloud(Sketch& sketch, QPointF centre, double size, const QColor& colour) {
  sketch.At(centre, size, 0, [&] {
    sketch.Box({-14, -2, 28, 5}, colour, 2.5);
    sketch.Disc({-4, -2.5}, 5.2, colour);
    sketch.Disc({4, -1.2}, 4, colour);
  });
}

// Columns are 2.2 apart and centred as a group. A tower 10 wide gets (10 - 1.5) / 2.2 = 3 columns,
// starting 2.75 left of its centre and ending 2.75 right of it.
void DrawWindows(Sketch& sketch, const QRectF& tower, const QColor& colour) {
  const int columns = static_cast<int>((tower.width() - 1.5) / 2.2);
  const double left = tower.center().x() - columns * 1.1 + 0.55;
  for (double y = tower.top() + 2; y < tower.bottom() - 2; y += 3) {
    for (int column = 0; column < columns; ++column) {
      // The chance is drawn for dark windows too, so about 45 in 100 are lit.
      if (sketch.Between(0, 1) < 0.45) sketch.Box({left + column * 2.2, y, 1.1, 1.5}, colour);
    }
  }
}

}  // namespace

// The values follow the order of the fields in `Light`; rows without a sixth keep `isDark` false.
Light LightNamed(const QString& name) {
  if (name == "dawn") return {0x7FA8DC, 0xF3C6CF, 0xFFE9C2, 0xFFFBEA, 0x3E4A78};
  if (name == "sunset") return {0x5B4B9A, 0xF2748B, 0xFFC778, 0xFFF3C9, 0x2D1F4A};
  if (name == "dusk") return {0x1C2A63, 0x6B58A6, 0xF6A38F, 0xFFE3C4, 0x161B3D, true};
  if (name == "night") return {0x0A1233, 0x17306B, 0x3A6BA5, 0xF4F6FF, 0x080E26, true};
  return {0x3D9BE9, 0x8CCBF5, 0xE3F5FC, 0xFFFBE0, 0x1F4E6B};
}

QPointF DrawSky(Sketch& sketch, const Light& light, double horizon) {
  sketch.Backdrop(Fade(0, horizon, {light.zenith, light.sky, light.horizon}));
  // Stars keep to the upper 70% of the sky and fade towards the horizon, from full opacity at the
  // top to 0.3 at the lowest.
  for (int star = 0; light.isDark && star < 90; ++star) {
    // Braces fix the order of the two random draws, x before y; as arguments in parentheses they
    // could be evaluated either way round.
    const QPointF spot{sketch.Between(0, sketch.width), sketch.Between(0, horizon * 0.7)};
    sketch.Disc(spot, sketch.Between(0.08, 0.28), Sheer(Qt::white, 1 - spot.y() / horizon));
  }
  // A horizon with more red than blue marks dawn and sunset. Dusk has one as well, but there the
  // disc is high in a dark sky, hence the second condition.
  const bool isLow = light.horizon.red() > light.horizon.blue() && !light.isDark;
  const QPointF sun{sketch.width * sketch.Between(0.25, 0.75), isLow ? horizon - 20 : horizon * 0.28};
  sketch.Glow(sun, light.isDark ? 22 : 48, Sheer(light.sun, light.isDark ? 0.4 : 0.8));
  sketch.Disc(sun, isLow ? 9 : 5.5, light.sun);
  for (int cloud = 0; !light.isDark && cloud < 4; ++cloud) {
    // Each cloud's centre stays in its own quarter of the width, so that they spread out: on a
    // width of 100, cloud 2 lies between 50 and 75.
    const QPointF spot{sketch.width * (cloud + sketch.Between(0, 1)) / 4, horizon * sketch.Between(0.12, 0.55)};
    DrawCloud(sketch, spot, sketch.Between(0.5, 1), Mix(light.sky, isLow ? light.horizon : QColor(Qt::white), 0.7));
  }
  return sun;
}

void DrawSea(Sketch& sketch, const Light& light, double horizon, double sunX) {
  const double depth = sketch.height - horizon;
  sketch.Box({0, horizon, sketch.width, depth},
             Fade(horizon, sketch.height, {Mix(light.sky, light.zenith, 0.35), Mix(light.zenith, light.shade, 0.55)}));
  for (int ripple = 0; ripple < 110; ++ripple) {
    // Nearness is the share of the way from the horizon to the bottom edge; it also makes ripples
    // longer, thicker and livelier towards the viewer.
    const double near = sketch.Between(0.02, 1);
    const bool glitters = ripple % 2 == 0;
    // Every other ripple belongs to the sun's reflection, which widens from about 4 either side of
    // `sunX` at the horizon to 16 at the bottom.
    const double x = glitters ? sunX + sketch.Between(-1, 1) * (4 + 12 * near) : sketch.Between(0, sketch.width);
    // The sway goes through exactly one cycle while `time` runs from 0 to 1, so the loop closes;
    // the multiple of 0.37 keeps neighbours out of step.
    const QPointF centre{x + Polar(0.5 + 2 * near, sketch.time + ripple * 0.37).x(), horizon + depth * near};
    const QPointF half{sketch.Between(0.8, 2.5) * (1 + near), 0};
    sketch.Line(centre - half, centre + half, Sheer(light.sun, glitters ? 0.7 - 0.5 * near : 0.13), 0.25 + 0.4 * near);
  }
}

// The second, faster wave makes the outline irregular. Together they reach at most 1.35 times
// `rise` above or below `level`, with main crests about 90 to 157 apart.
void DrawRidge(Sketch& sketch, double level, double rise, const QColor& top, const QColor& bottom) {
  const double phase = sketch.Between(0, 60);
  const double pace = sketch.Between(0.04, 0.07);
  // The outline starts with the two bottom corners, right then left, so that the crest can follow
  // from left to right without crossing itself.
  QPolygonF ridge({QPointF(sketch.width + 1, sketch.height), QPointF(0, sketch.height)});
  for (double x = 0; x <= sketch.width + 1; ++x) {
    ridge << QPointF(x, level - rise * (std::sin(x * pace + phase) + 0.35 * std::sin(x * pace * 2.3 + 2 * phase)));
  }
  sketch.Shape(ridge, Fade(level - rise, level + 28, {top, bottom}));
}

void DrawTowers(Sketch& sketch, const Light& light, double ground, double tallest) {
  // Rows go from far to near. Far ones blend into the sky and are taller, with factors of 1.05,
  // 0.87 and 0.65, so that they show above the nearer ones.
  for (const double nearness : {0.25, 0.55, 0.92}) {
    const QColor wall = Mix(light.sky, light.shade, nearness);
    for (double x = -3; x < sketch.width;) {
      // Runs from 1 in the middle to about 0.5 at the sides, which gives the skyline its hump.
      const double centrality = 1 - std::abs(x / sketch.width - 0.5);
      const double tall = tallest * sketch.Between(0.4, 1) * centrality * (1.2 - 0.6 * nearness);
      const QRectF tower(x, ground - tall, sketch.Between(6, 12), tall);
      sketch.Box(tower, wall);
      if (sketch.Between(0, 1) < 0.35) {
        sketch.Box({tower.left() + 1.5, tower.top() - 2.5, tower.width() - 3, 3}, wall);
        sketch.Line({tower.center().x(), tower.top()}, {tower.center().x(), tower.top() - 8}, wall, 0.45);
      }
      if (nearness > 0.5) DrawWindows(sketch, tower, Sheer(light.isDark ? 0xFFD98A : light.horizon, nearness * 0.85));
      // A negative gap lets towers overlap. With a width of at least 6 the position still always
      // advances.
      x = tower.right() + sketch.Between(-0.5, 1.5);
    }
  }
}

// At size 1 the tree is 28 high. The crown is built from the darker discs behind to the lighter
// ones in front.
void DrawTree(Sketch& sketch, QPointF foot, double size, const QColor& leaves) {
  sketch.At(foot, size, 0, [&] {
    sketch.Oval({1, 0}, 8, 1.3, Sheer(Qt::black, 0.12));
    sketch.Shape({{-1.1, 0}, {1.1, 0}, {0.6, -14}, {-0.6, -14}}, QColor(0x6B4A3A));
    sketch.Disc({5, -15}, 6, leaves.darker(114));
    sketch.Disc({-5, -15.5}, 6.3, leaves.darker(106));
    sketch.Disc({0, -20.5}, 7.5, leaves);
    sketch.Disc({-2.5, -22.5}, 3.6, leaves.lighter(108));
  });
}

void DrawSailboat(Sketch& sketch, QPointF waterline, double size, const Light& light) {
  const QColor stripe = sketch.OneOf({0xFF6B6B, 0xFFC145, 0xFFFFFF, 0x4ECDC4});
  // The boat rocks 3 degrees either way, once per loop. Its x position serves as the phase in
  // turns, so boats at 20 and 20.5 lean opposite ways.
  sketch.At(waterline, size, Polar(3, sketch.time + waterline.x()).x(), [&] {
    sketch.Oval({0, 0.8}, 10, 1, Sheer(light.shade, 0.3));
    sketch.Line({0, -2}, {0, -24}, light.shade, 0.45);
    sketch.Shape({{-0.7, -23}, {-0.7, -4}, {-10, -4}}, Mix(Qt::white, light.horizon, 0.45));
    sketch.Shape({{0.7, -20}, {0.7, -4}, {8.5, -4}}, Mix(stripe, light.horizon, 0.25));
    sketch.Shape({{-10, -2.8}, {11, -2.8}, {7.5, 0.6}, {-8, 0.6}}, light.shade);
  });
}

void DrawLighthouse(Sketch& sketch, QPointF foot, double size) {
  const QColor red(0xE5484D);
  const QColor iron(0x2B3550);
  sketch.At(foot, size, 0, [&] {
    for (int band = 0; band < 5; ++band) {
      // Each band narrows by 0.6 at its top, exactly where the next begins: 7 to 6.4, then 6.4 to
      // 5.8. The extra 0.1 of height hides the seam.
      const double half = 7 - 0.6 * band;
      const double y = -8.0 * band;
      sketch.Shape({{-half, y}, {half, y}, {half - 0.6, y - 8.1}, {0.6 - half, y - 8.1}}, band % 2 ? red : 0xFFF8F0);
    }
    sketch.Shape({{3, 0}, {7, 0}, {4, -40}, {1.8, -40}}, Sheer(iron, 0.14));
    sketch.Box({-1.5, -5.5, 3, 5.5}, iron, 1);
    sketch.Box({-3, -47, 6, 6}, QColor(0xFFE08A));
    sketch.Box({-5.5, -41.5, 11, 1.8}, iron, 0.6);
    sketch.Shape({{-4.6, -47}, {4.6, -47}, {0, -52}}, red);
  });
}

void DrawBirds(Sketch& sketch, QPointF centre, const QColor& colour) {
  for (int bird = 0; bird < 5; ++bird) {
    const QPointF spot = centre + QPointF{sketch.Between(-14, 14), sketch.Between(-7, 7)};
    // Three beats per loop: the factor must stay a whole number, or the wings would jump when the
    // loop restarts.
    const double flap = Polar(0.9, 3 * sketch.time + bird * 0.3).x();
    for (const double side : {-1, 1}) {
      sketch.Curve(spot, spot + QPointF(side, -1.3), spot + QPointF(2.3 * side, flap - 0.6), colour, 0.35);
    }
  }
}
