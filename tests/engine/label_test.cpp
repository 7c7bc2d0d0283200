/*
 * Checks how labels measure, cut, shrink and scale their text, and which taps they take for
 * themselves. Sizes are compared with others measured in the same test, such as one line's height
 * or the preferred width, so few depend on the font. Measurements are read straight after a
 * change, with no frame stepped between.
 */
#include "engine/widgets/label.h"

#include "engine/widgets/button.h"
#include "engine/widgets/dynamic_text_size.h"
#include "support/stage.h"

TEST(Label, MeasuresAtOnceAndCutsAtItsLineLimit) {
  Stage stage;
  // The fixed width makes the long markup below wrap.
  stage.Load("Body { width: 400 }");
  auto* label = stage.Get<Label>();
  label->SetText("<b>word</b>");
  // SetText shows tags as plain letters, whereas SetMarkup interprets them.
  EXPECT_EQ(label->Text(), "<b>word</b>");
  const double line = label->height();

  label->SetMarkup(QString("<b>some</b> words ").repeated(8));
  EXPECT_GT(label->LineCount(), 3);
  EXPECT_FALSE(label->IsTruncated());
  label->SetMaxLines(2);
  EXPECT_TRUE(label->IsTruncated());
  EXPECT_NEAR(label->height(), 2 * line, 2);
  // Zero lifts the limit.
  label->SetMaxLines(0);
  EXPECT_GT(label->height(), 3 * line);
}

TEST(Label, TakesThePointerOnlyOnALink) {
  Stage stage;
  stage.Load(R"(Button { width: 900; height: 200
    Body { width: 900; markup: '<link="u1"><b>@annabel</b></link> says hello to everyone' } })");
  auto* label = stage.Get<Label>();
  QStringList heard;
  label->onLinkClicked.Subscribe(label, [&](const QString& id, const QString& text) { heard << id + text; });
  stage.Get<Button>()->onClick.Subscribe(label, [&] { heard << "card"; });
  // The first point lies on the link and the second on the plain words after it. A tap on the link
  // must not click the button as well, while one beside it must pass through.
  stage.Tap(label->Rect().FromQt({80, 25}));
  stage.Tap(label->Rect().FromQt({400, 25}));
  EXPECT_EQ(heard, QStringList({"u1@annabel", "card"}));
}

TEST(Label, ShrinksRightToLeftTextToFitAndRestoresItsSize) {
  Stage stage;
  stage.Load("Body { maxLines: 1 }");
  auto* label = stage.Get<Label>();
  label->SetMarkup("<color=#000>مرحبا بكم في المدينة الجميلة");
  EXPECT_TRUE(label->IsRightToLeft());
  // At four fifths of its width the single line fits only if the text shrinks.
  label->setWidth(label->PreferredWidth() * 0.8);
  EXPECT_FALSE(label->IsTruncated());

  // The same label then gets left-to-right text, which is cut instead. Had the smaller size
  // stayed, the text could fit and nothing would be truncated.
  label->SetText("Welcome to the beautiful town");
  label->setWidth(label->PreferredWidth() * 0.8);
  EXPECT_FALSE(label->IsRightToLeft());
  EXPECT_TRUE(label->IsTruncated());
}

TEST(FontScale, LabelsInputsAndBoxesFollowItAndComeBack) {
  Stage stage;
  // The field's paddings are zero because a fixed padding would keep its height from doubling with
  // the text.
  QQuickItem* column = stage.Load(R"(Column {
    Body { text: "Hello" }
    BareField { topPadding: 0; bottomPadding: 0 }
    Item { implicitWidth: 10; implicitHeight: 50; LayoutElementSizeByFontScale {} } })");
  for (QQuickItem* item : column->childItems()) {
    const double designed = item->height();
    AppWide<DynamicTextSizeObserver>().OnTextSizeChanged.Raise(2);
    EXPECT_NEAR(item->height(), 2 * designed, 3);
    // Going back to 1 must restore the exact height, and the next item's designed height is
    // measured at this scale.
    AppWide<DynamicTextSizeObserver>().OnTextSizeChanged.Raise(1);
    EXPECT_EQ(item->height(), designed);
  }
}
