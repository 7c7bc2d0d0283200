/*
 * Draws food seen from above. Most scenes hand a function to OnTable, which paints the table and
 * cloth and then runs it with the origin moved to the middle, so food is placed around (0, 0); the
 * doughnuts cover the whole picture with a grid instead. Later shapes cover earlier ones, and
 * angles given to Polar are in turns, not degrees.
 */
#include <cmath>

#include "art/scenes.h"
#include "art/sketch.h"

namespace {

/// Lays a table, seen from above, and runs `serve` with the origin in its middle.
template <typename Dish>
void OnTable(Sketch& sketch, Dish serve) {
  const QColor wood = sketch.OneOf({0xC9976A, 0x5E9E9A, 0xE8CFAE, 0x44566E, 0xE3A08C});
  // Planks begin every 19 units but are 19.5 high, so they overlap and no gap shows between them.
  for (double y = 0; y < sketch.height; y += 19) {
    // A factor below 100 makes darker lighten the colour, so some planks come out slightly paler
    // than the wood.
    sketch.Box({0, y, sketch.width, 19.5}, wood.darker(static_cast<int>(sketch.Between(97, 108))));
    sketch.Line({0, y}, {sketch.width, y}, wood.darker(122), 0.35);
  }
  sketch.Glow({sketch.width * 0.25, 10}, 110, Sheer(Qt::white, 0.3));
  sketch.At({sketch.width / 2, sketch.height / 2}, 1, sketch.Between(-25, 25), [&] {
    // The cloth covers x from -62 to 0 and y from -20 to 42, and its stripes stop half a unit
    // inside the edges. It is laid before the dish, which may then cover part of it.
    sketch.Box({-62, -20, 62, 62}, QColor(0xF7F2E8), 1.5);
    for (const double x : {-58, -55}) sketch.Line({x, -19.5}, {x, 41.5}, 0xD9594C, 0.8);
    serve();
  });
}

void DrawPlate(Sketch& sketch, QPointF centre, double radius, const QColor& colour) {
  // The shadow is shifted and slightly larger than the plate, so a sliver stays visible once the
  // plate is drawn over it.
  sketch.Disc(centre + QPointF(1.5, 2.2), radius + 0.6, Sheer(Qt::black, 0.18));
  sketch.Disc(centre, radius, colour);
  sketch.Ring(centre, radius * 0.8, colour.darker(106), 0.6);
}

void DrawLeaf(Sketch& sketch, QPointF centre, double size) {
  // A leaf looks the same after half a turn, so 0 to 180 degrees covers every direction it can
  // point.
  sketch.At(centre, size, sketch.Between(0, 180), [&] {
    sketch.Oval({}, 4, 2.1, QColor(0x3E9B4F));
    sketch.Line({-3.4, 0}, {3.4, 0}, 0x7CC56B, 0.3);
  });
}

void DrawCitrus(Sketch& sketch, QPointF centre, double radius, const QColor& colour) {
  const QColor pith(0xFFF6DF);
  sketch.Disc(centre + QPointF(0.7, 1), radius, Sheer(Qt::black, 0.14));
  sketch.Disc(centre, radius, colour);
  // Ring and line widths are shares of the radius, so slices of different sizes keep their
  // proportions. The lines end at 0.84 of the radius, within the pith ring.
  sketch.Ring(centre, radius * 0.86, pith, radius * 0.09);
  for (int i = 0; i < 9; ++i) sketch.Line(centre, centre + Polar(radius * 0.84, i / 9.0), pith, radius * 0.05);
}

/// Where the `index`th of `count` things lies when they are spread evenly over a disc.
QPointF Scattered(int index, int count, double radius) {
  // The square root gives equal areas equal numbers of things, and the step of 0.381966 turns, the
  // golden angle of about 137.5 degrees, keeps them from lining up in spokes. With 4 things and
  // radius 10, the first lies about 3.5 from the centre and the last about 9.4.
  return Polar(radius * std::sqrt((index + 0.5) / count), index * 0.381966);
}

}  // namespace

void DrawCoffee(Sketch& sketch, const Light&) {
  OnTable(sketch, [&] {
    const QColor china = sketch.OneOf({0xFFFFFF, 0x7CC4B8, 0xF6CB66});
    const QColor crema(0xB9783F);
    const QColor foam(0xFFF3DF);
    DrawPlate(sketch, {}, 36, china);
    // The handle starts at x 20, inside the cup's radius of 26, so the cup drawn next hides its
    // inner end.
    sketch.Box({20, -4, 19, 8}, china.darker(110), 4);
    DrawPlate(sketch, {}, 26, china.lighter(106));
    sketch.Disc({}, 22.5, QColor(0x7A4520));
    sketch.Disc({}, 21, crema);
    for (int leaf = 0; leaf < 4; ++leaf) {
      // The foam layers shrink from 14 to 11, 8 and 5 while moving up 5.5 at a time. The crema
      // oval under each is 1.2 larger and leaves a dark line between layers.
      const double size = 14 - 3.0 * leaf;
      sketch.Oval({0, 5 - 5.5 * leaf}, size + 1.2, size * 0.75 + 1.2, crema);
      sketch.Oval({0, 5 - 5.5 * leaf}, size, size * 0.75, foam);
    }
    sketch.Line({0, -13}, {0, 17}, foam, 1);
    for (int bean = 0; bean < 7; ++bean) {
      sketch.At(QPointF(42, -32) + Scattered(bean, 7, 11), 1, sketch.Between(0, 180), [&] {
        sketch.Oval({}, 2.8, 1.9, QColor(0x5A3320));
        sketch.Curve({-2.3, 0}, {0, 0.8}, {2.3, 0}, 0x2F190F, 0.35);
      });
    }
  });
}

void DrawPizza(Sketch& sketch, const Light&) {
  OnTable(sketch, [&] {
    DrawPlate(sketch, {}, 44, 0xFFFFFF);
    sketch.Disc({}, 40, QColor(0xE5AE62));
    // The scorch marks are centred at 37, midway between the sauce's edge at 34 and the crust's at
    // 40.
    for (int i = 0; i < 26; ++i) sketch.Glow(Polar(37, sketch.Between(0, 1)), 2.2, Sheer(0x8A4B1F, 0.7));
    sketch.Disc({}, 34, QColor(0xD6452C));
    for (int i = 0; i < 30; ++i) sketch.Disc(Scattered(i, 30, 28), sketch.Between(4, 6), QColor(0xFBE3A1));
    for (int i = 0; i < 11; ++i) {
      sketch.Disc(Scattered(i, 11, 29), 4.4, QColor(0xB5301F));
      sketch.Disc(Scattered(i, 11, 29), 3.5, QColor(0xCF4A31));
    }
    // The minus mirrors the pattern through the centre, so the leaves do not start from the same
    // side as the other toppings.
    for (int i = 0; i < 8; ++i) DrawLeaf(sketch, -Scattered(i, 8, 28), 0.95);
    // Four full diameters, an eighth of a turn apart, cut eight slices.
    for (int i = 0; i < 4; ++i) sketch.Line(Polar(39.5, i / 8.0), Polar(-39.5, i / 8.0), Sheer(0x6B2E12, 0.35), 0.5);
  });
}

void DrawNoodles(Sketch& sketch, const Light&) {
  OnTable(sketch, [&] {
    DrawPlate(sketch, {}, 40, sketch.OneOf({0x22304A, 0xB5301F}));
    sketch.Disc({}, 35, QColor(0xFBF3E4));
    sketch.Disc({}, 33, QColor(0xD9973F));
    // Centres stay within 15 and radii within 14, so the noodles reach about 30 at most and remain
    // inside the broth's 33.
    for (int i = 0; i < 36; ++i)
      sketch.Ring(Scattered(i, 36, 15), sketch.Between(7, 14), i % 2 ? 0xFBE3A1 : 0xF0CB78, 1.3);
    for (int i = 0; i < 3; ++i) {
      // Neighbouring slices lie about 9.8 apart but are 17 wide, so they overlap like a fan.
      sketch.Disc(Polar(21, 0.4 + i * 0.075), 8.5, QColor(0xA8603C));
      sketch.Disc(Polar(21, 0.4 + i * 0.075), 7, QColor(0xE8B496));
    }
    for (const QPointF egg : {QPointF(19, 8), QPointF(8, 21)}) {
      sketch.Oval(egg, 7, 8.6, Qt::white);
      sketch.Disc(egg + QPointF(0, 1), 4.2, QColor(0xF7A21B));
    }
    for (int i = 0; i < 4; ++i) DrawLeaf(sketch, Polar(22, 0.72 + i * 0.045), 1.7);
    for (int i = 0; i < 14; ++i) sketch.Ring(Scattered(i, 14, 10), 1.1, 0x4FAE54, 0.7);
    for (const double x : {0, 4}) sketch.Line({43 + x, -40}, {45 + x / 2, 42}, 0x6B3A22, 1.6);
  });
}

void DrawDoughnuts(Sketch& sketch, const Light&) {
  const QColor paper = sketch.OneOf({0xBFE6E0, 0xFFE2A8, 0xCFDDF7});
  sketch.Backdrop(paper);
  // The remainder puts one row exactly at the middle, and starting a step early fills the top
  // edge. At height 100 the rows lie at -38, 6, 50 and 94.
  for (double y = std::fmod(sketch.height / 2, 44) - 44; y < sketch.height + 22; y += 44) {
    for (double x = std::fmod(sketch.width / 2, 44) - 44; x < sketch.width + 22; x += 44) {
      const QColor icing = sketch.OneOf({0xFF8FB1, 0x6B3A22, 0xFFF6E8, 0xB58CF0, 0xFF8FB1});
      // The shadow is drawn outside the turning block, so it stays below and to the right while
      // the doughnut spins.
      sketch.Ring({x + 1.2, y + 1.8}, 12, paper.darker(115), 13);
      sketch.At({x, y}, 1, 360 * sketch.time, [&] {
        sketch.Ring({}, 12, 0xE5AE62, 13);
        sketch.Ring({}, 11.5, icing, 9);
        for (int i = 0; i < 13; ++i) sketch.Disc(Polar(14, i / 13.0), sketch.Between(2.4, 3.6), icing);
        for (int i = 0; i < 24; ++i) {
          const QPointF spot = Polar(sketch.Between(8.5, 14.5), i / 24.0);
          const QPointF end = spot + Polar(1.6, sketch.Between(0, 1));
          sketch.Line(spot, end, sketch.OneOf({0xFFFFFF, 0xFFD166, 0x4ECDC4, 0xF25C54}), 0.8);
        }
      });
    }
  }
}

void DrawFruit(Sketch& sketch, const Light&) {
  OnTable(sketch, [&] {
    DrawPlate(sketch, {}, 43, 0xFFFFFF);
    for (int i = 0; i < 9; ++i) DrawLeaf(sketch, Polar(33, i / 9.0), 1.7);
    // Scattered puts higher indices farther out, so counting down leaves the middle slices on top.
    for (int i = 10; i >= 0; --i) {
      const QColor colour = sketch.OneOf({0xFF9A1F, 0xF7D038, 0xF2665C, 0x8BC34A});
      DrawCitrus(sketch, Scattered(i, 11, 28), sketch.Between(9, 12), colour);
    }
    for (int i = 0; i < 16; ++i) sketch.Disc(-Scattered(i, 16, 33), 2, QColor(0x3F4A8C));
  });
}
