/*
 * Loads small QML scenes into a Stage, works them with taps, drags and keys, and checks the state
 * of the widgets, the events they report and the pixels they paint. Where events matter, handlers
 * write them into one string or list, so a single comparison covers both their content and their
 * order. The tests of pictures, panels and shadows grab the window and convert between the scene's
 * units and the pixels of the grab. LoadOnGround puts a green ground under the panels and shadows,
 * against which edges and see-through parts show.
 */
#include "engine/widgets/input_field.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/soft_shadow.h"
#include "engine/widgets/toggle.h"
#include "support/stage.h"

TEST(Button, RunsItsActionUnlessItIsSwitchedOff) {
  Stage stage;
  stage.Load(R"(Column {
    BareField { id: field; text: "draft" }
    PrimaryButton { objectName: "button"; text: "Wipe"; target: field; action: "Clear" } })");
  auto* button = stage.Get<Button>("button");
  stage.Press(stage.PointOf(button));
  EXPECT_TRUE(button->IsPressed());
  // Switched off while it is held down, the button must drop the press, so that the release no
  // longer runs the action and the draft survives.
  button->SetInteractable(false);
  stage.Release();
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(stage.Get<InputField>()->Text(), "draft");

  button->SetInteractable(true);
  stage.Tap("Wipe");
  EXPECT_EQ(stage.Get<InputField>()->Text(), "");
}

TEST(Toggle, AGroupKeepsOneOnAndReportsTheOldOneFirst) {
  Stage stage;
  stage.Load(R"(Row { ToggleGroup { id: tabs }
    Chip { text: "A"; group: tabs; isOn: true }
    Chip { text: "B"; group: tabs } })");
  QString heard;
  const auto toggles = stage.All<Toggle>();
  for (Toggle* toggle : toggles) {
    toggle->onValueChanged.Subscribe(toggle, [&heard, toggle](bool on) { heard += toggle->Text() + (on ? "+" : "-"); });
  }
  stage.Tap("B");
  // The second tap hits the chip that is already on. The group keeps one on, so nothing changes
  // and nothing is reported.
  stage.Tap("B");
  // Takes what was heard and empties the string for the second half.
  EXPECT_EQ(std::exchange(heard, {}), "A-B+");

  // Turns A on and, through the group, B off, both unheard; the last check therefore finds only
  // "A-".
  toggles[0]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(toggles[1]->IsOn());
  // From now on a tap may leave the group with none on, so tapping A turns it off.
  stage.Get<ToggleGroup>()->SetAllowSwitchOff(true);
  stage.Tap("A");
  EXPECT_EQ(heard, "A-");
}

TEST(Slider, FollowsTheFingerInWholeStepsWithinItsRange) {
  Stage stage;
  stage.Load("SliderBar { width: 900; value: 2; maxValue: 4; wholeNumbers: true }");
  auto* slider = stage.Get<Slider>();
  List<double> heard;
  slider->onValueChanged.Subscribe(slider, [&](double value) { heard.push_back(value); });
  // The drag starts at the middle of the 900 wide bar, where the value is already 2, so nothing is
  // reported there. It passes 3 and ends at 1050, beyond the bar, where the value stays at 4.
  stage.Drag(slider->Rect().FromQt({450, 60}), slider->Rect().FromQt({1050, 60}));
  // Not heard, but it moves the value off 4, and -3 is then held at 0 and reported.
  slider->SetValueWithoutNotify(1);
  slider->SetValue(-3);
  EXPECT_THAT(heard, testing::ElementsAre(3, 4, 0));
}

TEST(InputField, RefusesWhatItsTypeOrLimitForbids) {
  struct Case {
    InputField::ContentType type;
    int limit;
    QString typed, kept;
  };
  // A limit of 0 means none. A minus counts only in front, so "-1a-2." keeps "-12", and a second
  // decimal point is dropped. In the PIN the refused x does not use up the limit: "12x3456" still
  // gives four digits.
  const Case cases[] = {{InputField::Integer, 0, "-1a-2.", "-12"},
                        {InputField::Decimal, 0, "1.2.3", "1.23"},
                        {InputField::Email, 0, "a b@c", "ab@c"},
                        {InputField::Pin, 4, "12x3456", "1234"}};
  Stage stage;
  stage.Load(R"(FormField { label: "Code" })");
  auto* field = stage.Get<InputField>();
  for (const auto& [type, limit, typed, kept] : cases) {
    field->SetContentType(type);
    field->SetCharacterLimit(limit);
    stage.Fill("Code", typed);
    EXPECT_EQ(field->Text(), kept);
  }
  // The field still holds "1234" from the last case and is full. A digit typed in the middle must
  // neither push out another nor move the caret.
  field->SetCaretPosition(1);
  stage.Type("9");
  EXPECT_EQ(field->Text(), "1234");
  EXPECT_EQ(field->CaretPosition(), 1);
}

TEST(InputField, TabMovesOnAndEnterSubmits) {
  Stage stage;
  stage.Load(R"(Page {
    FormField { objectName: "name" }
    FormField { visible: false }
    PillField { objectName: "chat"; multiline: true; submitOnEnter: true } })");
  QStringList heard;
  for (auto* field : stage.All<InputField>()) {
    field->onValueChanged.Subscribe(field, [&](const QString& text) { heard << "=" + text; });
    field->onEndEdit.Subscribe(field, [&] { heard << "end"; });
    field->onSubmit.Subscribe(field, [&](const QString& text) { heard << "!" + text; });
  }
  stage.Tap("name");
  stage.Type("a");
  // Leaves the first field, which reports its end, and passes over the invisible one to the chat.
  stage.Key(Qt::Key_Tab);
  stage.Type("b");
  // With Shift, Enter breaks the line and is heard as a change; without it, Enter submits and the
  // field keeps the focus.
  stage.Key(Qt::Key_Return, Qt::ShiftModifier);
  stage.Key(Qt::Key_Return);
  auto* chat = stage.Get<InputField>("chat");
  EXPECT_TRUE(chat->IsFocused());
  chat->SetTextWithoutNotify("hi @an!");
  // Selects the "@an" of "hi @an!". The caret ends up behind the new text, at 3 + 3 = 6, and only
  // the replacement is heard, not the text set before it.
  chat->Select(3, 6);
  chat->ReplaceSelection("Ann");
  EXPECT_EQ(chat->CaretPosition(), 6);
  // Switching off the focused field ends its edit, which gives the last "end".
  chat->SetActive(false);
  EXPECT_EQ(heard, QStringList({"=a", "end", "=b", "=b\n", "!b\n", "=hi Ann!", "end"}));
}

TEST(Picture, CropsRoundsAndWarnsOfAnUnknownIcon) {
  Stage stage;
  stage.Load("Picture { width: 600; height: 600; round: true; placeholderColor: 'blue' }");
  // Grabs the window anew at each call, and scales the point from screen units to the pixels of
  // the grab.
  const auto pixel = [&](QPointF at) {
    const QImage window = stage.Grab();
    return window.pixelColor((at * window.width() / Screen::Width()).toPoint());
  };
  EXPECT_EQ(pixel({300, 300}), Qt::blue);

  QImage wide(3000, 1000, QImage::Format_RGB32);
  wide.fill(Qt::red);
  // Only the middle third is green. Filling a square from 3000 by 1000 leaves just that third, so
  // red at the left edge would mean that the picture was squeezed and not cropped. The painter is
  // a temporary, and is done with the image at the end of the line.
  QPainter(&wide).fillRect(1000, 0, 1000, 1000, Qt::green);
  stage.Get<Picture>()->SetSprite(wide);
  EXPECT_EQ(pixel({30, 300}), Qt::green);
  // This corner is about 382 from the centre at (300, 300), outside the radius of 300, so the
  // window's black shows.
  EXPECT_EQ(pixel({30, 30}), Qt::black);

  stage.log.Allow("no icon");
  stage.Get<Picture>()->SetSprite("no_such_glyph");
  EXPECT_TRUE(stage.log.Contains("no icon or image named"));
}

/// Loads `panels` over a green ground.
void LoadOnGround(Stage& stage, const QString& panels) {
  stage.Load(R"(Item { width: 400; height: 300; Rectangle { anchors.fill: parent; color: "#33aa77" } )" + panels + "}");
}

// A solid panel lets the software renderer leave unpainted what changes beneath it, and looks the same as one that is
// not, also while an ancestor fades it.
TEST(Panel, LooksTheSameSolidAsNotAlsoFaded) {
  Stage stage;
  LoadOnGround(stage, R"(Item {
    objectName: "fading"
    Panel { objectName: "plain"; x: 20; y: 20; width: 160; height: 90; radius: 18; color: "#f4f0e8" }
    Panel { objectName: "solid"; x: 220; y: 20; width: 160; height: 90; radius: 18; color: "#f4f0e8"; solid: true }
  })");
  for (const double opacity : {1.0, 0.5}) {
    SCOPED_TRACE(testing::Message() << "at an opacity of " << opacity);
    Objects::Find("fading")->setOpacity(opacity);
    stage.Step();
    const QImage shot = stage.Grab();
    // Pixels of the grab for each unit of the window, by which the areas below are scaled.
    const double pixels = shot.width() / stage.engine.Window().width();
    const auto around = [&](const QString& name) {
      const QQuickItem* panel = Objects::Find(name);
      // Takes in 10 units around the panel, so that the rounded corners and their blending into
      // the ground are compared as well. The two areas, 10 to 190 and 210 to 390 across, do not
      // overlap.
      const QRectF area = panel->mapRectToScene(panel->boundingRect().adjusted(-10, -10, 10, 10));
      return shot.copy(QRectF(area.topLeft() * pixels, area.size() * pixels).toRect());
    };
    EXPECT_EQ(around("plain"), around("solid"));
  }
}

// Under the software renderer a circle is a picture of its own at the screen's pixels; stretched, it is a pill again.
TEST(Panel, DrawsACircleWithItsBorderAndAPillOnceStretched) {
  Stage stage;
  LoadOnGround(stage, R"(Panel {
    objectName: "round"; x: 50; y: 50; width: 200; height: 200; round: true
    color: "#f4f0e8"; borderWidth: 20; borderColor: "#204080"
  })");
  const auto colourAt = [&](QPointF at) {
    const QImage shot = stage.Grab();
    return shot.pixelColor((at * shot.width() / Screen::Width()).toPoint()).name();
  };
  const QString ground = "#33aa77", fill = "#f4f0e8", border = "#204080";
  // The centre is (150, 150) and the radius 100, with the border from 80 to 100. (150, 60) is 90
  // away and lies in the border; (60, 60) is about 127 away and lies outside.
  for (const auto& [at, colour] :
       {std::pair{QPointF(150, 150), fill}, {QPointF(150, 60), border}, {QPointF(60, 60), ground}}) {
    EXPECT_EQ(colourAt(at), colour) << at.x() << ", " << at.y();
  }
  // Now 300 by 200, with round ends centred at x 150 and 250. (200, 60) lies on the straight
  // border between them, and (340, 60) is about 127 from the right end's centre, so the ground
  // must show there.
  Objects::Find("round")->setWidth(300);
  stage.Step();
  for (const auto& [at, colour] : {std::pair{QPointF(300, 150), fill},
                                   {QPointF(200, 60), border},
                                   {QPointF(60, 60), ground},
                                   {QPointF(340, 60), ground}}) {
    EXPECT_EQ(colourAt(at), colour) << "stretched, at " << at.x() << ", " << at.y();
  }
}

// Under the software renderer a shadow is copied at the screen's pixels from its corners and a pixel of each edge
// between them. It must look as the whole shadow stretched from a few pixels does, with no seam where the pieces meet.
TEST(SoftShadow, LooksAsTheWholeShadowWhenCopiedFromItsCorners) {
  Stage stage;
  LoadOnGround(stage, R"(SoftShadow { objectName: "shadow"; x: 80; y: 60; blur: 24; drop: 6 })");
  QQuickItem* shadow = Objects::Find("shadow");
  // Rounded, a pill, a circle, a size whose edges fall between pixels, and corners tighter than the blur.
  for (const auto& [size, radius] : {std::pair{QSizeF(240, 140), 30.0},
                                     {QSizeF(240, 50), 30.0},
                                     {QSizeF(100, 100), 50.0},
                                     {QSizeF(171.3, 93.7), 30.0},
                                     {QSizeF(200, 120), 4.0}}) {
    SCOPED_TRACE(testing::Message() << size.width() << " by " << size.height() << ", corners of " << radius);
    shadow->setSize(size);
    shadow->setProperty("radius", radius);
    stage.Step();
    const QImage shot = stage.Grab().convertToFormat(QImage::Format_RGB32);
    QImage expected(shot.size(), QImage::Format_RGB32);
    expected.fill(QColor("#33aa77"));
    // Paints the expected picture by hand: the same ground, and on it the whole shadow from Shade,
    // stretched to its place.
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double pixels = shot.width() / Screen::Width();
    painter.scale(pixels, pixels);
    // Moved down by the drop of 6 and widened by the blur of 24 on each side: 240 by 140 at (80,
    // 60) becomes 288 by 188 at (56, 42). These numbers and those in the scene have to change
    // together.
    const QRectF area = QRectF(shadow->position(), size).translated(0, 6) + QMarginsF(24, 24, 24, 24);
    painter.drawImage(area, SoftShadow::Shade(size, radius, 24, Qt::black));
    painter.end();
    // The largest difference in a single channel of a single pixel. An average would hide a seam
    // one pixel wide.
    int worst = 0;
    // Over the ground, 400 by 300.
    for (int y = 0; y < 300 * pixels; ++y) {
      for (int x = 0; x < 400 * pixels; ++x) {
        const QRgb seen = shot.pixel(x, y), wanted = expected.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(seen) - qRed(wanted)), std::abs(qGreen(seen) - qGreen(wanted)),
                          std::abs(qBlue(seen) - qBlue(wanted))});
      }
    }
    // The stretched shadow's own blur of its few pixels, and where an edge falls, half a pixel.
    EXPECT_LE(worst, 12);
  }
}
