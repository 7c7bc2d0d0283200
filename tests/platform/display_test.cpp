/*
 * Checks that emoji are drawn in colour, both in the kit's Body and in a plain Label. The font
 * preference is set before the stage loads, then the rendered picture is searched for coloured
 * pixels, since a symbol font would draw the same character in one flat colour.
 */
#include "platform/desktop/device/colour_emoji.h"
#include "support/stage.h"

namespace {

/// Pixels whose channels differ by more than a faint tint: grey, black and white have none.
int ColouredPixels(const QImage& image, const QRect& area) {
  int coloured = 0;
  // The bounds are inclusive because QRect::bottom() and right() name the last pixel inside.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const auto [low, high] = std::minmax({pixel.red(), pixel.green(), pixel.blue()});
      // Adds 1 or 0: (255, 204, 77) spreads over 178 and counts, (200, 190, 180) over 20 and does
      // not.
      coloured += high - low > 48;
    }
  }
  return coloured;
}

TEST(ColourEmoji, ComeBeforeTheSymbolFontsInTheKitsTypeAndTheDefaultOne) {
  PreferColourEmoji();
  EXPECT_NE(QFontInfo(QFont()).family(), "Noto Color Emoji");
  Stage stage;
  stage.Load(R"(
    Rectangle {
      width: 1080; height: 600; color: Theme.white
      Body { objectName: "kit"; width: 540; font.pixelSize: Theme.displaySize; text: "\u{1F44D}" }
      Label { objectName: "plain"; x: 540; width: 540; font.pixelSize: Theme.displaySize; text: "\u{1F44D}" }
    })");
  const QImage shown = stage.Grab();
  for (const char* name : {"kit", "plain"}) {
    const QQuickItem* label = Objects::Find(name);
    // Clipped to the picture, so that no pixel outside it is read.
    const QRect area = label->mapRectToScene(label->boundingRect()).toAlignedRect() & shown.rect();
    EXPECT_GT(ColouredPixels(shown, area), area.width() * area.height() / 50) << name;
  }
}

}  // namespace
