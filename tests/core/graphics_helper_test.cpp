/*
 * Checks the graphics helpers for colours, PNG sizes, community badges and item rectangles.
 * Whatever needs widgets, a canvas or a running coroutine gets a Stage, while colour parsing works
 * without one.
 */
#include "core/helpers/graphics_helper.h"

#include <QRandomGenerator>

#include "core/data/community_preset_data.h"
#include "core/helpers/canvas_helper.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"
#include "support/stage.h"

namespace {

// Hands the coroutine's result out through a pointer, so the target must outlive it. The image is
// passed by value and therefore lives in the coroutine's own frame.
Task Clamp(QImage texture, qsizetype maxBytes, QByteArray* png) {
  *png = co_await GraphicsHelper::ClampToMaxSizePNGRoutine(texture, maxBytes);
}

TEST(GraphicsHelper, ReadsHtmlColours) {
  // With eight digits the alpha comes last, unlike in Qt's own notation. Four digits are doubled,
  // so 8 becomes 0x88. A missing # or missing digits give white.
  const std::pair<QString, QColor> cases[] = {{"#0094DA", {0, 0x94, 0xDA}}, {"#11223344", {0x11, 0x22, 0x33, 0x44}},
                                              {"#f008", {255, 0, 0, 0x88}}, {"red", Qt::red},
                                              {"0094DA", Qt::white},        {"#", Qt::white}};
  for (const auto& [text, color] : cases) EXPECT_EQ(GraphicsHelper::ColorFromHTML(text), color) << text.toStdString();
}

TEST(GraphicsHelper, ShrinksAPngOnlyWhenItIsTooLarge) {
  Stage stage;
  QImage noise(200, 100, QImage::Format_RGB32);
  // A fixed seed repeats the same noise, which PNG can hardly compress. Rows of 32-bit pixels have
  // no padding, so 200 * 100 values fill the image exactly.
  QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), 200 * 100);
  const auto clamped = [&](qsizetype maxBytes) {
    QByteArray png;
    Detach(Clamp(noise, maxBytes, &png));
    stage.Step();
    EXPECT_LE(png.size(), maxBytes);
    return png;
  };
  const qsizetype whole = clamped(1'000'000).size();
  // A limit equal to the size is not exceeded, so the width stays 200.
  EXPECT_EQ(QImage::fromData(clamped(whole)).width(), 200);
  EXPECT_NEAR(QImage::fromData(clamped(whole / 2)).width(), 120, 1);
  EXPECT_FALSE(clamped(whole / 50).isEmpty());
}

TEST(GraphicsHelper, PairsACommunityColourWithThePresetBeforeIt) {
  Stage stage;
  stage.Load("Panel { Picture {} }");
  const CommunityPresetData presets{{"#AA0000", "#00BB00", "#0000CC"}, {"star", "home"}};
  // 00BB00 at index 1 takes the colour at index 0, and AA0000 wraps round to the last. Icon "1"
  // picks the second sprite; "x" and "7" fall back to the first.
  const std::array<QString, 4> cases[] = {
      {"00BB00", "1", "#aa0000", "home"}, {"AA0000", "x", "#0000cc", "star"}, {"00bb00", "7", "#0000cc", "star"}};
  for (const auto& [color, icon, partner, sprite] : cases) {
    EXPECT_EQ(GraphicsHelper::SetupExperienceIcon(presets, color, icon, stage.Get<Panel>(), stage.Get<Picture>()),
              QColor("#" + color));
    EXPECT_EQ(stage.Get<Panel>()->Color().name(), partner);
    EXPECT_EQ(stage.Get<Picture>()->GetSprite().Name(), sprite);
  }
}

TEST(GraphicsHelper, DrawsAPlainBadgeWithoutPresets) {
  Stage stage;
  stage.Load("Panel { Picture {} }");
  const CommunityPresetData presets;
  EXPECT_EQ(GraphicsHelper::SetupExperienceIcon(presets, "00BB00", "3", stage.Get<Panel>(), stage.Get<Picture>()),
            QColor("#00BB00"));
  EXPECT_EQ(stage.Get<Panel>()->Color().name(), "#00bb00");
  EXPECT_FALSE(stage.Get<Picture>()->GetSprite());
}

TEST(GraphicsHelper, MeasuresFromTheTopAndFromTheBottom) {
  Stage stage;
  QQuickItem* item = stage.Load("Item { anchors.fill: parent }");
  CanvasHelper::SetLeft(item, 10);
  CanvasHelper::SetRight(item, 20);
  CanvasHelper::SetTop(item, 30);
  CanvasHelper::SetBottom(item, 40);
  // Both rectangles are 1080 - 10 - 20 = 1050 wide; y is the top margin here and the bottom margin
  // below.
  EXPECT_EQ(GraphicsHelper::RectTransformToScreenSpace(item), QRectF(10, 30, 1050, 2366));
  EXPECT_EQ(GraphicsHelper::GetScreenCoordinates(item), QRectF(10, 40, 1050, 2366));
}

}  // namespace
