/*
 * Paints the town and indoor scenes, each from back to front, because later shapes simply cover
 * earlier ones. Sizes are in sketch units, while positions mostly follow from the sketch's width
 * and height, so the same code fills wide and tall pictures. Rows of houses, people and books run
 * on until they pass the right edge. Animation comes only from `time`, which must leave the number
 * and order of random choices unchanged.
 */
#include <cmath>

#include "art/scenery.h"
#include "art/scenes.h"

namespace {

void DrawShopFront(Sketch& sketch, const QRectF& house, const QColor& glass) {
  const QColor awning = sketch.OneOf({0xE5484D, 0x1E9E8E, 0x2B4C8C, 0xF29E1F});
  // The window ends 10.5 from the right wall and the door begins 8 from it, which leaves 2.5 of
  // wall between them.
  sketch.Box({house.left() + 2.5, house.bottom() - 11, house.width() - 13, 8.5}, glass, 0.5);
  sketch.Box({house.right() - 8, house.bottom() - 11, 5.5, 11}, awning.darker(140), 0.5);
  // Eight stripes fill the front except for 1 at either side: a house 24 wide has stripes of 2.75.
  // They are drawn last, to hang over the tops of window and door.
  const double stripe = (house.width() - 2) / 8;
  for (int i = 0; i < 8; ++i) {
    sketch.Box({house.left() + 1 + i * stripe, house.bottom() - 15, stripe, 5}, i % 2 ? 0xFFF8F0 : awning, 1);
  }
}

void DrawHouse(Sketch& sketch, const QRectF& house, const QColor& paint, const Light& light) {
  // At night the paint sinks almost halfway into the shade, and the glass below turns to
  // lamplight.
  const QColor wall = Mix(paint, light.shade, light.isDark ? 0.45 : 0.04);
  const QColor glass = light.isDark ? QColor(0xFFD98A) : Mix(light.sky, light.shade, 0.4);
  sketch.Box(house, wall);
  sketch.Shape({house.topLeft(), house.topRight(), {house.center().x(), house.top() - 11}}, wall.darker(125));
  sketch.Disc({house.center().x(), house.top() - 4}, 1.8, glass);
  // Stops early enough to leave room for the shop: the lowest frame ends more than 15 above the
  // ground, where the awning begins.
  for (double y = house.top() + 4; y < house.bottom() - 23; y += 10.5) {
    for (int column = 1; column <= 3; ++column) {
      // The column formula centres the windows at 21%, 50% and 79% of the width.
      const QRectF window(house.left() + house.width() * (column * 0.29 - 0.08) - 1.8, y, 3.6, 6.2);
      sketch.Box(window.adjusted(-0.6, -0.6, 0.6, 0.9), wall.lighter(135), 0.5);
      sketch.Box(window, glass);
    }
  }
  DrawShopFront(sketch, house, glass);
}

void DrawCrowd(Sketch& sketch, double level, double size, const QColor& colour) {
  // The step grows with `size`, so larger people stand proportionally further apart.
  for (double x = 0; x < sketch.width + 5; x += size * sketch.Between(7, 10)) {
    sketch.At({x, level + sketch.Between(-2, 2)}, size, 0, [&] {
      sketch.Disc({}, 2.8, colour);
      // The long body reaches well below the shoulders, so that rows further forward can overlap
      // it.
      sketch.Box({-5.2, 3, 10.4, 40}, colour, 4);
      if (sketch.Between(0, 1) < 0.4) sketch.Curve({4, 6}, {7.5, 0}, {6, -7}, colour, 1.7);
    });
  }
}

}  // namespace

void DrawStreet(Sketch& sketch, const Light& light) {
  constexpr QRgb PAINTS[] = {0xF28B74, 0xF6CB66, 0x7CC4B8, 0xF5E6D3, 0x8FA9DE, 0xE9A1B8};
  const double ground = sketch.height * 0.86;
  // The sky's colours end 40 above the ground, since the houses hide what lies below.
  DrawSky(sketch, light, ground - 40);
  // Starts at a random paint and then takes them in turn, so that neighbouring houses never share
  // a colour.
  int index = static_cast<int>(sketch.Between(0, 6));
  // The first house begins left of the edge, so that the row looks cut off rather than starting
  // there.
  for (double x = sketch.Between(-12, -2); x < sketch.width;) {
    const double tall = ground * sketch.Between(0.42, 0.62);
    const QRectF house(x, ground - tall, sketch.Between(24, 29), tall);
    DrawHouse(sketch, house, PAINTS[index++ % 6], light);
    // The slight overlap keeps the sky from showing between two walls.
    x = house.right() - 0.1;
  }
  sketch.Box({0, ground, sketch.width, 4}, Mix(0xD9D4CC, light.shade, light.isDark ? 0.5 : 0));
  // Extends past the bottom of the picture, where the surplus is cut off.
  sketch.Box({0, ground + 4, sketch.width, sketch.height}, Mix(0x7C8594, light.shade, 0.45));
  for (const double place : {0.12, 0.86}) DrawTree(sketch, {sketch.width * place, ground + 2.5}, 0.95, 0x3FA266);
}

void DrawFireworks(Sketch& sketch, const Light& light) {
  const double horizon = sketch.height * 0.84;
  // Only the sky's colours are used here; `DrawSky` would add a moon or sun, and stars or clouds.
  sketch.Backdrop(Fade(0, horizon, {light.zenith, light.sky, light.horizon}));
  for (int burst = 0; burst < 5; ++burst) {
    // Centres are spread from 14% to 86% of the width and alternate between two heights, so that
    // neighbouring bursts overlap less.
    const QPointF centre{sketch.width * (0.14 + 0.18 * burst),
                         horizon * (0.24 + 0.26 * (burst % 2)) + sketch.Between(-6, 6)};
    const QColor colour = sketch.OneOf({0xFFD166, 0xFF6FA5, 0x6FE3FF, 0xC3A1FF, 0xFF9A5B});
    const double radius = sketch.Between(13, 22);
    sketch.Glow(centre, radius * 1.5, Sheer(colour, 0.4));
    for (int ray = 0; ray < 44; ++ray) {
      // Odd rays have full length and even ones 66%. The divisor has to be a floating-point
      // number, as whole-number division would point every ray to the right.
      const QPointF tip = Polar(radius * (ray % 2 ? 1 : 0.66), ray / 44.0);
      // Only the end of the ray is lowered, by 1.6, so it droops as if falling.
      sketch.Curve(centre + tip * 0.3, centre + tip * 0.7, centre + tip + QPointF(0, 1.6), colour, 0.35);
      sketch.Disc(centre + tip * 1.08 + QPointF(0, 2.1), 0.4, Qt::white);
    }
  }
  DrawTowers(sketch, light, horizon, 26);
  // The sea follows the towers to cover their feet at the horizon. Its ripples are the only part
  // of this scene that moves.
  DrawSea(sketch, light, horizon, sketch.width / 2);
}

void DrawConcert(Sketch& sketch, const Light&) {
  const double stage = sketch.height * 0.7;
  const QColor dark(0x120A2A);
  sketch.Backdrop(Fade(0, stage, {0x1B0F45, sketch.OneOf({0x8E2A9E, 0x2A4FB8, 0xC2356B})}));
  for (int lamp = 0; lamp < 6; ++lamp) {
    const QPointF source(sketch.width * (lamp + 0.5) / 6, 5);
    // The lamps sweep to and fro as time runs, and stand where they were drawn at its start.
    const double sweep = 0.08 * std::sin(2 * M_PI * sketch.time) * (lamp % 2 == 0 ? 1 : -1);
    // The random aim is the same in every frame, and `sweep` shifts it by up to 8% of the width,
    // neighbouring lamps in opposite directions.
    const double target = sketch.width * (sketch.Between(0.15, 0.85) + sweep);
    const QColor colour = sketch.OneOf({0xFFD166, 0xFF6FA5, 0x6FE3FF});
    sketch.Shape({source, {target - 16, stage}, {target + 16, stage}},
                 Fade(0, stage, {Sheer(colour, 0.6), Sheer(colour, 0.08)}));
    sketch.Glow(source, 7, Qt::white);
  }
  sketch.Glow({sketch.width / 2, stage - 14}, 44, Sheer(0xFFE3C4, 0.8));
  for (const double place : {-26, 0, 26}) {
    // The origin is at the player's feet; the one in the middle is drawn larger and so seems to
    // stand in front.
    sketch.At({sketch.width / 2 + place, stage}, place == 0 ? 1.15 : 0.95, 0, [&] {
      sketch.Disc({0, -28}, 2.8, dark);
      sketch.Box({-3.6, -24.5, 7.2, 13}, dark, 2.5);
      for (const double side : {-1, 1}) sketch.Line({1.8 * side, -13}, {3 * side, 0}, dark, 2.8);
      sketch.Oval({-2.5, -14}, 4.6, 3.2, dark);
      sketch.Line({-2, -14}, {11, -21}, dark, 1.1);
    });
  }
  // Drawn after the band, so that the floor hides the round ends of the legs, which reach below
  // it.
  sketch.Box({0, stage, sketch.width, sketch.height}, QColor(0x3A1C66));
  DrawCrowd(sketch, stage + 7, 0.9, 0x22124A);
  // The nearer row comes second, lower and larger, and overlaps the first.
  DrawCrowd(sketch, stage + 19, 1.4, dark);
}

void DrawBookshelves(Sketch& sketch, const Light&) {
  sketch.Backdrop(QColor(0x4A3128));
  // Books rise up to 26 above their shelf, so the loop continues below the picture until none
  // could show. The spacing of 33 leaves at least 4 free under the plank above.
  for (double shelf = 29; shelf < sketch.height + 29; shelf += 33) {
    for (double x = 1; x < sketch.width;) {
      const QColor cloth = sketch.OneOf({0xD9594C, 0xF2B441, 0x2E8B88, 0xF5E6D3, 0x3D5A98, 0xE9A1B8, 0x6BA368});
      const double tall = sketch.Between(18, 26);
      const QRectF book(x, shelf - tall, sketch.Between(3.5, 7), tall);
      sketch.Box(book, cloth, 0.6);
      sketch.Box({x, book.top() + 3, book.width(), 0.8}, Sheer(Qt::white, 0.6));
      sketch.Box({book.center().x() - 0.6, book.top() + 7, 1.2, tall - 12}, cloth.darker(135), 0.6);
      // About one book in twelve is followed by a wide gap. The step is never below 3.9, so the
      // row always ends.
      x = book.right() + (sketch.Between(0, 1) < 0.08 ? 6 : 0.4);
    }
    sketch.Box({0, shelf, sketch.width, 3}, QColor(0xB98252));
  }
  // Comes last to lay warm light over books and shelves alike.
  sketch.Glow({sketch.width * 0.3, 10}, 90, Sheer(0xFFE3A3, 0.3));
}

void DrawMural(Sketch& sketch, const Light&) {
  constexpr QRgb PAINTS[] = {0xF25C54, 0xF7B538, 0x1B998B, 0xFDF0D5, 0x24407A, 0xF4A6B7};
  // Three panels fit along the shorter side.
  constexpr double PANEL = 100.0 / 3;
  for (double y = 0; y < sketch.height; y += PANEL) {
    for (double x = 0; x < sketch.width; x += PANEL) {
      const int paint = static_cast<int>(sketch.Between(0, 6));
      // One of the panel's four corners: half its diagonal away, at an eighth of a turn plus 0 to
      // 3 quarters. The first is the lower right.
      const QPointF centre = Polar(PANEL * M_SQRT1_2, std::floor(sketch.Between(0, 4)) / 4 + 0.125);
      const bool isTarget = sketch.Between(0, 1) < 0.3;
      sketch.At({x + PANEL / 2, y + PANEL / 2}, 1, 0, [&] {
        // The discs are larger than the panel and would spill over its neighbours without the
        // clip. The extra 0.2 closes the seams between panels.
        sketch.ClipTo(QRectF(-PANEL / 2, -PANEL / 2, PANEL + 0.2, PANEL + 0.2));
        // A radius of a whole panel covers the corners too, which lie only about 0.71 of a panel
        // from the middle.
        sketch.Disc({}, PANEL, QColor(PAINTS[paint]));
        // Offsets of 2 and 3 among six paints make the three colours differ: paint 5 goes with 1
        // and 2. A target has its rings in the middle, while other panels show quarter circles
        // around the chosen corner.
        sketch.Disc(isTarget ? QPointF() : centre, PANEL * (isTarget ? 0.42 : 1), QColor(PAINTS[(paint + 2) % 6]));
        sketch.Disc(isTarget ? QPointF() : centre, PANEL * (isTarget ? 0.2 : 0.5), QColor(PAINTS[(paint + 3) % 6]));
      });
    }
  }
}
