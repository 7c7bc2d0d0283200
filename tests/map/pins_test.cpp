/*
 * Tests the pins: how they follow the camera, pop, turn and pulse, what a tap on one opens, and
 * which walls get a pin when the reply has more than the pool holds. Typically a test hands walls
 * to ShowWalls, which scripts the reply, refreshes and steps the frames, and then reads the pins
 * that are shown. PinsFollowTheView compares the reply with the pins in view, and Play spaces out
 * frames as the app's own loop would. Pins turn on a beat of 3 s, of which ShowWalls by default
 * has used the first second; the step lengths below reckon with that.
 */
#include "engine/async/waits.h"
#include "engine/engine.h"
#include "engine/tween/tween_runner.h"
#include "map/pins/building_picker.h"
#include "map/pins/landmark_pin.h"
#include "map/pins/pin_disc.h"
#include "map/pins/user_location_pin.h"
#include "map_app.h"
#include "support/stage.h"

namespace {

/// Keeps what the app asks the popup manager for, whatever comes of it.
struct ScreenRequests : QObject {
  // Subscribes with itself as the owner and appends ids in the order they come. Tests read
  // value(0), which is the first request, or an empty string when nothing was asked for.
  explicit ScreenRequests(MapApp& app) {
    app.ui->onChangeFocus.Subscribe(this, [this](const QString& id) { ids << id; });
  }

  QStringList ids;
};

// The pop and the size of a pin are the scale of this inner item, not of the pin itself.
QQuickItem* ScaledPart(WallActivityPin* pin) { return pin->property("rootParent").value<QQuickItem*>(); }

/// The colour of the window at a point of the screen.
QColor ColourAt(Driver& driver, QPointF point) {
  // Screen points count upwards from the bottom and pixels downwards from the top. ToQt turns the
  // point over, and mapToScene takes it from the canvas to the window.
  QQuickItem* canvas = Engine::Current().Canvas();
  return driver.Grab().pixelColor(canvas->mapToScene(RectTransform(canvas).ToQt(point)).toPoint());
}

bool IsNear(const QColor& colour, const QColor& wanted, int slack) {
  return std::abs(colour.red() - wanted.red()) <= slack && std::abs(colour.green() - wanted.green()) <= slack &&
         std::abs(colour.blue() - wanted.blue()) <= slack;
}

/// Every wall of the reply that stands in view has a pin, unless no pin stands out of view to spare.
testing::AssertionResult PinsFollowTheView(const MapApp& app) {
  const QRectF view = Screen::Bounds();
  // A pin up to 240 units outside the view is not yet spare, since a small pan brings it back. One
  // further out could have been moved to a wall in view, and finding one makes the check below
  // strict.
  const QRectF beyond = view + QMarginsF(240, 240, 240, 240);
  QSet<QString> pinned;
  bool spare = false;
  for (WallActivityPin* pin : app.ShownPins()) {
    pinned.insert(pin->Wall()->id);
    spare |= !beyond.contains(pin->Rect().ScreenPosition());
  }
  for (const Ref<WallData>& wall : app.pins->WallPinsData()) {
    // Without a spare pin the loop passes over the walls and the result is success, so a test that
    // relies on this check needs more pins than one view takes up.
    if (!spare || pinned.contains(wall->id)) continue;
    if (view.contains(app.map->ScreenPositionOf(wall->indicatorPosition->ToLatLong())))
      return testing::AssertionFailure() << wall->id.toStdString() << " in view has no pin";
  }
  return testing::AssertionSuccess();
}

/// Plays frames for so long as the loop would make them on a display of `rate` frames a second, and looks at each.
/// While only slow tweens run it spaces its frames out for them; while nothing moves it sleeps, and the frame that
/// wakes it when a wait falls due takes next to no time.
void Play(MapApp& app, double rate, double seconds, const std::function<void()>& look) {
  Engine& engine = Engine::Current();
  for (const double end = Time::Elapsed() + seconds; Time::Elapsed() < end; look()) {
    // Infinite when nothing waits, and negative when a wait is overdue; the minimum and maximum
    // below deal with both.
    const double untilDue = engine.Waits().NextDue() - Time::Elapsed();
    if (!engine.NeedsFrame()) {
      // Nothing moves, so time jumps to 0.1 ms before the next wait or the end, whichever is
      // sooner. The short frame after it lets the wait fall due. The outer maximum keeps an
      // overdue wait from giving a negative frame.
      app.Frame(std::max(0.0, std::min(untilDue, end - Time::Elapsed()) - 1e-4));
      app.Frame(1e-4);
    } else {
      // Takes the longest interval that the running tweens allow, cut short by the next wait, but
      // no less than one frame of the display. At 60 frames a second, an interval of 0.1 s and a
      // wait due in 0.05 s give a frame of 0.05 s.
      const double spaced = std::min(engine.Animations().Look().longestInterval, untilDue);
      app.Frame(std::max(1 / rate, std::isfinite(spaced) ? spaced : 0));
    }
  }
}

/// Walls in a grid over screen points, `step` units apart, centred on the view's centre.
QJsonArray WallGrid(const MapApp& app, QSize cells, QSizeF step) {
  QJsonArray walls;
  const QPointF corner =
      app.Centre() - QPointF(step.width() * (cells.width() - 1), step.height() * (cells.height() - 1)) / 2;
  for (int i = 0; i < cells.width() * cells.height(); ++i) {
    // Fills row by row: with 3 columns, wall 7 stands in column 1 of row 2. The points become
    // places under the camera of the moment, so a later zoom spreads the grid or draws it
    // together.
    const QPointF point = corner + QPointF(i % cells.width() * step.width(), i / cells.width() * step.height());
    walls << MapApp::Wall(QString("grid-%1").arg(i), app.map->PositionAt(point), {{"categories", 4}});
  }
  return walls;
}

}  // namespace

TEST(Pins, ADragGlidesAndRefreshesOnceAndPinsThatStayDoNotPopAgain) {
  MapApp app;
  WallActivityPin* cup = app.PinOf(Town::WallId("Corner Cup"));
  ASSERT_TRUE(cup);
  app.http.ForgetSent();
  // A value that the handler overwrites as soon as the scale changes. If it is still 3 at the end,
  // the pin has not popped again.
  double smallest = 3;
  QObject::connect(ScaledPart(cup), &QQuickItem::scaleChanged, [&, cup] { smallest = ScaledPart(cup)->scale(); });

  const QPointF start = cup->Rect().ScreenPosition();
  // The drag starts on the pin itself, which must not be taken for a tap: the home panel has to
  // stay on top.
  app.Drag(start, start - QPointF(0, 240), 0.3, 0);
  const LatLong released = app.map->Position();
  app.Step(1.5);
  EXPECT_GT(app.MetresFrom(released), 10);
  // One request for the drag and its glide together, and its corner is that of the view where the
  // map came to rest, not where the finger let go.
  EXPECT_EQ(app.http.Count(MapApp::PINS), 1);
  EXPECT_EQ(app.http.Last(MapApp::PINS).Query("topLeft"), WrldMapHelper::GetCornerValues().topLeft);
  EXPECT_EQ(app.http.Last(MapApp::PINS).Query("expandCommunities"), "True");
  EXPECT_EQ(app.Top(), "V3HomePanel");
  EXPECT_EQ(app.PinOf(Town::WallId("Corner Cup")), cup);
  EXPECT_EQ(smallest, 3);
  EXPECT_LT(app.UnitsBetween(cup->PinPosition()->ToLatLong(), cup->Rect().ScreenPosition()), 0.1);
  // The handler writes to a local variable that is destroyed before the app. Cutting the
  // connection keeps a change of scale during the app's end from writing to it.
  ScaledPart(cup)->disconnect();
}

TEST(Pins, LayersFadeAtTheirZooms) {
  MapApp app;
  app.http.ForgetSent();
  // Writes one sign per layer, in the order walls, landmarks, overlay: x when fully opaque,
  // otherwise a dash. "-xx" means that the walls alone are hidden. A layer must take touches
  // exactly while it is opaque.
  const auto shownAt = [&](double zoom) {
    app.map->SetZoom(zoom);
    app.Step(1);
    QString shown;
    for (const char* name : {"_wall_pins_root_", "_landmarks_root_", "_overlay_pins_root_"}) {
      QQuickItem* layer = Objects::Find(name);
      shown += layer->opacity() == 1 ? 'x' : '-';
      EXPECT_EQ(Objects::BlocksRaycasts(layer), layer->opacity() == 1);
    }
    return shown;
  };
  EXPECT_EQ(shownAt(13.95), "-xx");
  EXPECT_EQ(shownAt(9.95), "--x");
  EXPECT_EQ(shownAt(8.5), "---");
  EXPECT_EQ(app.http.Count(MapApp::PINS), 0);
  app.pins->RefreshWallPins(true);
  EXPECT_EQ(app.http.Last(MapApp::PINS).Query("includeCustomIndicatorImagesOnly"), "True");
  EXPECT_EQ(shownAt(14), "xxx");
  // Zooming out sent no request. Of these two, one is the explicit refresh at zoom 8.5 and the
  // other comes from zooming back in to 14.
  EXPECT_EQ(app.http.Count(MapApp::PINS), 2);

  // The zoom is looked at every quarter of a second, however long the map has been still.
  app.Step(5);
  app.map->SetZoom(8);
  // Just over the quarter of a second between two looks at the zoom, so one look is certain to
  // fall within it.
  app.Step(0.27);
  EXPECT_FALSE(Objects::BlocksRaycasts(Objects::Find("_overlay_pins_root_")));
}

TEST(Pins, ATapAsksForTheScreenOfItsKind) {
  MapApp app;
  const QJsonObject experience{{"id", "run"}, {"ParentId", "club"}, {"CommunityColor", "0094DA"}};
  // The walls stand 100 m apart so that a tap meets one of them alone. Each has the one thing that
  // decides which screen its tap leads to.
  app.ShowWalls({MapApp::Wall("plain", MapApp::North(0)), MapApp::Wall("food", MapApp::North(100), {{"categories", 4}}),
                 MapApp::Wall("home", MapApp::North(200), {{"experience", experience}}),
                 MapApp::Wall("chat", MapApp::North(300), {{"conversations", QJsonArray{QJsonObject{{"id", "c"}}}}})});
  app.http.Refuse("GET .*/(Walls|Conversations)");
  ScreenRequests screens(app);
  const auto tap = [&](double metresNorth) {
    // Closes what the last tap opened, so that the next one reaches the map, and clears both
    // records just before tapping. What is read afterwards belongs to this tap.
    app.ui->CloseAllOpenedPopupsExceptHome(true, true);
    app.Step(0.1);
    app.http.ForgetSent();
    screens.ids.clear();
    app.Tap(app.map->ScreenPositionOf(MapApp::North(metresNorth)));
  };

  tap(0);
  EXPECT_EQ(screens.ids.value(0), "Location/V3LocationPopup");
  tap(100);
  EXPECT_GE(app.http.Count("GET .*/Walls/food/Feed.*category=254"), 1);
  tap(200);
  // The wall of an experience leads to its parent, so the request is for "club" and not for "home"
  // or "run".
  EXPECT_EQ(app.http.Count("GET .*/Walls/club$"), 1);
  tap(300);
  EXPECT_EQ(screens.ids.value(0), "V2WallChoices");
  // No wall stands at -150 m, so the map itself takes the tap and asks for the wall at that point.
  // The latitude comes first in "point"; the slack of 2e-5 degrees is about 2.2 m.
  tap(-150);
  EXPECT_NEAR(app.http.Last("GET .*/Walls\\?").Query("point").section(',', 0, 0).toDouble(),
              MapApp::North(-150).GetLatitude(), 2e-5);

  app.pins->AllowOpenPins = false;
  tap(0);
  EXPECT_TRUE(screens.ids.isEmpty());
  Inject<BuildingPicker>()->SetHooksEnabled(false);
  tap(-150);
  EXPECT_EQ(app.http.Count("/Walls"), 0);

  Inject<BuildingPicker>()->SetHooksEnabled(true);
  // AllowOpenPins is still false from above, so this also shows that a tap at a pin's place gets
  // through in search mode.
  Inject<BuildingPicker>()->SetMode(WallMode::Search);
  tap(0);
  EXPECT_EQ(screens.ids.value(0), "V2WallPanel");
}

TEST(Pins, CycleThroughWhatAWallHas) {
  MapApp app({.user = Town::MAYA});
  // The id has to be one of the signed-in user's own friends for the friend's face to take its
  // turn.
  const QJsonArray friends{app.profile->Friends().front()->id};
  app.ShowWalls({MapApp::Wall("busy", MapApp::HOME,
                              {{"events", true},
                               {"friendsPosts", true},
                               {"friends", friends},
                               {"containsLive", true},
                               {"categories", 1 | 4 | 128}}),
                 MapApp::Wall("general", MapApp::North(100), {{"categories", 1 | 128}})});
  EXPECT_EQ(app.PinOf("general")->CurrentIconType(), IconType::WhiteCircle);
  EXPECT_EQ(ScaledPart(app.PinOf("general"))->scale(), WallActivityPin::SMALL_SCALE);

  using enum IconType;
  // The looks come 3 s apart, starting about a second into the first face, and so fall well clear
  // of the turns. The fifth look finds the first face again.
  for (const auto& [type, isLive] :
       {std::pair{EventIcon, false}, {FriendIcon, false}, {Broadcast, true}, {Category, true}, {EventIcon, false}}) {
    EXPECT_EQ(app.PinOf("busy")->CurrentIconType(), type);
    EXPECT_EQ(app.Find("LIVE") != nullptr, isLive);
    app.Step(3);
  }
}

TEST(Pins, KeepTheirFaceWhileNobodySeesThemAndTurnOnTheirBeatOnceSeen) {
  MapApp app;
  app.ShowWalls({MapApp::Wall("busy", MapApp::HOME, {{"events", true}, {"containsLive", true}})});
  WallActivityPin* pin = app.PinOf("busy");
  ASSERT_EQ(pin->CurrentIconType(), IconType::EventIcon);
  QQuickItem* cover = LoadQml("Rectangle { anchors.fill: parent }", Engine::Current().Canvas());
  // With the second spent in ShowWalls, 5 s have passed and the turn due at 3 s was left out
  // because the cover hides the pin.
  app.Step(4);
  EXPECT_EQ(pin->CurrentIconType(), IconType::EventIcon);

  Objects::Remove(cover);
  // Now at 5.5 s, the pin must not make up for the turn it left out. It waits for the beat at 6 s,
  // so the look at 6.5 s finds the next face.
  app.Step(0.5);
  EXPECT_EQ(pin->CurrentIconType(), IconType::EventIcon);
  app.Step(1);
  EXPECT_EQ(pin->CurrentIconType(), IconType::Broadcast);
  EXPECT_TRUE(app.Find("LIVE"));
}

TEST(Pins, WearTheColoursOfTheirCategoryOrCommunity) {
  MapApp app;
  const QJsonObject experience{{"id", "run"}, {"ParentId", "club"}, {"CommunityColor", "0094DA"}};
  app.ShowWalls({MapApp::Wall("food", MapApp::North(-150), {{"categories", 4}}),
                 MapApp::Wall("home", MapApp::North(150), {{"experience", experience}})});
  // Just inside the rim, above and below the icon.
  const QPointF above(0, 40);
  // An empty top colour skips that check. The community's colour comes without the # and must
  // still be read as one. The slack of 24 allows for a blend that has not reached its end colour
  // at these points.
  for (const auto& [id, top, bottom] : {std::tuple{"food", "#F2762E", "#FFA94D"}, {"home", "", "#0094DA"}}) {
    SCOPED_TRACE(id);
    const QPointF middle = app.PinOf(id)->Rect().ScreenPosition();
    if (*top)
      EXPECT_TRUE(IsNear(ColourAt(app, middle + above), QColor(top), 24))
          << ColourAt(app, middle + above).name().toStdString();
    EXPECT_TRUE(IsNear(ColourAt(app, middle - above), QColor(bottom), 24))
        << ColourAt(app, middle - above).name().toStdString();
  }
}

TEST(PinDisc, IsCopiedWhereTheScaledPictureWouldBe) {
  Stage stage;
  stage.Load(R"(Rectangle { width: 1080; height: 1080; color: "white"
    PinDisc { x: 400; y: 400; width: 240; height: 240; thickness: 20; color: "red"; endColor: "blue"; icon: "star"
              iconColor: "lime"; shadowColor: "black"; shadowBlur: 30; shadowDrop: 10 } })");
  // Points from the top left; those next to the rim's inner edge lie two pixels from it.
  const QPointF points[]{{520, 520}, {520, 416}, {520, 424}, {520, 610}, {416, 520}, {424, 520}, {520, 655}};
  // Points are given for a screen 1080 units wide and scaled to the pixels of the grab, so 520
  // becomes 260 in a window of 540.
  const auto look = [&] {
    const QImage window = stage.Grab();
    List<QColor> seen;
    for (QPointF point : points)
      seen.push_back(window.pixelColor((point * window.width() / Screen::Width()).toPoint()));
    return seen;
  };
  // The disc has its centre at 520 and a radius of 120, and a rim 20 wide. So 416 lies on the
  // white rim and 424 in the fill, which goes from red above to blue below and is a mix at the
  // side. The point at 655 is 15 below the disc, in its shadow.
  const auto check = [](const List<QColor>& seen) {
    EXPECT_TRUE(IsNear(seen[0], Qt::green, 8)) << seen[0].name().toStdString();
    EXPECT_TRUE(IsNear(seen[1], Qt::white, 8)) << seen[1].name().toStdString();
    EXPECT_GT(seen[2].red(), 3 * seen[2].blue());
    EXPECT_GT(seen[3].blue(), 3 * seen[3].red());
    EXPECT_TRUE(IsNear(seen[4], Qt::white, 8)) << seen[4].name().toStdString();
    EXPECT_TRUE(seen[5].red() > 60 && seen[5].blue() > 60 && seen[5].green() < 40) << seen[5].name().toStdString();
    EXPECT_LT(seen[6].value(), 235);  // the shadow below
  };
  check(look());

  // A pin that pops in is scaled on the way.
  stage.Get<PinDisc>()->setScale(1.01);
  stage.Step(0.1);
  // At a scale of 1.01 the rim's inner edge moves from 100 to 101 units off the centre. It still
  // runs between the points at 96 and 104, so the same checks hold.
  check(look());
}

TEST(LandmarkPins, KeepTheirNamesInsideTheMapButUnderTheirPictures) {
  constexpr auto LONG = "The Old Harbour Customs House and Maritime Museum of the North Shore";
  MapApp app;
  const auto landmark = [&](const QString& name, QPointF point) {
    return MapApp::Wall(name, app.map->PositionAt(point), {{"isLandmark", true}, {"customIndicatorText", name}});
  };
  const double right = Screen::Width();
  const double y = app.Centre().y();
  // One landmark stands near the right edge, one 30 units beyond the left edge, and the long name
  // in the middle has room on both sides.
  app.ShowWalls({landmark("Gull Point Lighthouse", {right - 200, y}), landmark("Wren Bridge", {-30, y + 400}),
                 landmark(LONG, app.Centre() + QPointF(0, 400))});
  // Looks a label up by its text and uses the result directly, so a landmark with that name has to
  // exist.
  const auto label = [&](const QString& text) {
    return app.All<LandmarkPin>()
        .Find([&](LandmarkPin* each) { return each->property("landmarkName").value<Label*>()->Text() == text; })
        ->property("landmarkName")
        .value<Label*>();
  };
  const auto name = [&](const QString& text) { return RectTransform(label(text)).ScreenRect(); };
  const auto pinX = [&](const QString& id) { return app.PinOf(id)->Rect().ScreenPosition().x(); };

  // In the middle a name is centred, and a long one ends in an ellipsis; near an edge it slides inwards, as far as the
  // middle of its picture.
  EXPECT_NEAR(name(LONG).center().x(), app.Centre().x(), 0.5);
  EXPECT_TRUE(label(LONG)->IsTruncated());
  EXPECT_LE(name(LONG).width(), Screen::Width() / 2);
  const QRectF nearRight = name("Gull Point Lighthouse");
  EXPECT_NEAR(nearRight.right(), right - 48, 0.5);
  EXPECT_LT(nearRight.left(), pinX("Gull Point Lighthouse"));
  // This name stops at the middle of its picture, at -30, although that leaves its beginning
  // outside the map. The margin of 48 gives way to staying under the picture.
  EXPECT_NEAR(name("Wren Bridge").left(), pinX("Wren Bridge"), 0.5);

  // It follows the map back.
  app.Drag({right - 200, y}, app.Centre());
  EXPECT_NEAR(name("Gull Point Lighthouse").center().x(), pinX("Gull Point Lighthouse"), 0.5);
}

TEST(Pins, BadRepliesLeaveAWorkingMap) {
  MapApp app;
  app.ShowWalls(
      {QJsonValue(), QJsonObject{{"id", "nowhere"}},
       MapApp::Wall("experience", MapApp::HOME, {{"experience", QJsonObject{{"id", "e"}}}}),
       MapApp::Wall("friendless", MapApp::North(100), {{"friendsPosts", true}}),
       MapApp::Wall("waiting", MapApp::North(200), {{"friendsPosts", true}, {"friends", QJsonArray{"a", "b"}}})});
  // The null entry and the wall without a position are dropped. The three with incomplete details
  // keep their pins.
  EXPECT_EQ(app.ShownPins().Count(), 3);

  // The pin that waits for a guest's friends is reused, and then the friends arrive.
  app.ShowWalls({MapApp::Wall("plain", MapApp::North(200))});
  app.SignIn();
  // Hiding and showing the pins after signing in gives a friend's face left over from the earlier
  // wall the chance to appear. The pin has to keep the plain circle of its new wall.
  app.pins->ShowPins(false);
  app.pins->ShowPins(true);
  app.Step(1);
  ASSERT_EQ(app.ShownPins().Count(), 1);
  EXPECT_EQ(app.PinOf("plain")->CurrentIconType(), IconType::WhiteCircle);

  app.http.Refuse(MapApp::PINS);
  app.pins->RefreshWallPins(true);
  app.Settle();
  EXPECT_TRUE(app.log.Contains("getPinsError: "));
  // A failed request is logged and leaves the earlier pins standing instead of clearing the map.
  EXPECT_TRUE(app.PinOf("plain"));
}

TEST(Pins, AReplyOfMoreWallsThanAViewCanShowMakesABoundedPool) {
  MapApp app;
  QJsonArray walls;
  // The remainder gives 25 spots from -50 to 46 m, 4 m apart, with 20 walls on each.
  for (int i = 0; i < 500; ++i) walls << MapApp::Wall(QString("crowd-%1").arg(i), MapApp::North(i % 25 * 4 - 50));
  app.ShowWalls(walls);
  EXPECT_EQ(app.pins->WallPinsData().Count(), 500);
  EXPECT_EQ(app.ShownPins().Count(), WallPinPool::MOST_PINS);
  // Counts hidden pins too, so the pool must not have made more than its bound and put the rest
  // out of sight.
  EXPECT_EQ(app.All<WallActivityPin>().Count(), WallPinPool::MOST_PINS);

  // A pan moves the pins with the map, though only their layers move.
  WallActivityPin* pin = app.ShownPins().at(0);
  app.Drag(app.Centre(), app.Centre() + QPointF(150, 90), 0.3, 0);
  EXPECT_LT(app.UnitsBetween(pin->PinPosition()->ToLatLong(), pin->Rect().ScreenPosition()), 0.1);
  app.ShowWalls(QJsonArray{walls[0]});
  EXPECT_EQ(app.ShownPins().Count(), 1);
}

TEST(Pins, OnlyTheLatestRequestCounts) {
  MapApp app;
  app.http.Hold(MapApp::PINS);
  app.pins->RefreshWallPins(true);
  app.Step(9.5);
  app.pins->RefreshWallPins(true);
  app.Step(1);
  // The new reply is for requests from now on; the two held ones, sent 10.5 s and 1 s ago, keep
  // the one with walls. Released after the third has been answered, they come too late and must
  // not bring the walls back.
  app.http.Answer(MapApp::PINS, "[]");
  app.pins->RefreshWallPins(true);
  app.Step(0.1);
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_TRUE(app.ShownPins().empty());
}

TEST(UserPin, ShowsAtEveryFixAndOffersTheCameraOnlyWithOne) {
  MapApp app;
  app.Tap("My location", 4);
  EXPECT_FALSE(app.Find("Your position"));

  const LatLong fix = MapApp::North(700);
  app.platform.location.position = GeoPoint{fix.GetLatitude(), fix.GetLongitude()};
  app.Tap("My location", 3.5);
  EXPECT_EQ(app.map->Position(), fix);
  EXPECT_LT(QLineF(app.PointOf(app.Find("Your position")), app.Centre()).length(), 2);
  EXPECT_GE(app.http.Count("POST .*/Me/Location"), 1);

  // The position changes without a tap on "My location", so a plain reading by the location system
  // has to be enough to move the pin.
  app.platform.location.position->latitude = MapApp::North(800).GetLatitude();
  Inject<ILocationSystem>()->GetCurrentLocation();
  app.Step(0.1);
  EXPECT_LT(app.UnitsBetween(MapApp::North(800), app.PointOf(app.Find("Your position"))), 2);
  app.Tap("Your position");
  EXPECT_TRUE(app.Sees("You are here"));
  app.Tap("Post a photo here", 1);
  EXPECT_EQ(app.Top(), "Posts/V3WallPanelNewPost");
  app.ui->CloseAllOpenedPopupsExceptHome(true, true);
  app.Settle();
  app.Tap("Your position");

  app.platform.location.position.reset();
  app.Tap("My location");
  EXPECT_TRUE(app.Sees("Please change location access from settings to allow TIRVO to use your location"));
  // The pin stays at the last known place once the position is gone, but a tap on it now gives a
  // notice and no longer offers the camera.
  app.Tap("Your position");
  EXPECT_TRUE(app.Sees("Can't detect your location"));
  EXPECT_FALSE(app.Find("Post a photo here"));

  // The notice stands centred over the pin, and keeps inside the map near its edge.
  const auto notice = [&] { return RectTransform(app.Find("Can't detect your location")).ScreenRect(); };
  const QPointF pin = RectTransform(app.Find("Your position")).ScreenRect().center();
  EXPECT_NEAR(notice().center().x(), pin.x(), 0.5);
  // Carries the place under the pin to 60 units from the right edge. Centred there, the notice
  // would run past the edge, so it has to slide back until its right side is 48 from it.
  app.map->Carry(pin, {Screen::Width() - 60, pin.y()});
  app.Step(0.1);
  EXPECT_NEAR(notice().right(), Screen::Width() - 48, 0.5);
}

TEST(CommunityPins, GoToTheNearestAdministeredCommunities) {
  MapApp app;
  QJsonArray communities{QJsonObject{{"communityId", "homeless"}, {"isCurrentUserAdmin", true}}};
  // The reply lists the furthest first, so taking its first entries would give the wrong ones.
  // Number 1 has no administrator's rights, and "homeless" above has no place to stand.
  for (int i = 9; i >= 0; --i) {
    communities << QJsonObject{{"communityId", QString::number(i)},
                               {"isCurrentUserAdmin", i != 1},
                               {"homeGeoPoint", MapApp::Point(MapApp::North(i * 150))}};
  }
  app.http.Answer("GET .*/Me/Communities", QJsonDocument(communities).toJson());
  app.SignIn();
  app.Step(3.5);
  QStringList shown;
  // Siblings are painted in the order of this list, so a lower index lies beneath. The user's
  // position must not be covered by a community.
  const QQuickItem* position = app.All<UserLocationPin>().at(0)->Item();
  const QList<QQuickItem*> overlay = position->parentItem()->childItems();
  for (UserCommunityPin* pin : app.All<UserCommunityPin>()) {
    shown << pin->Community()->communityId;
    EXPECT_LT(overlay.indexOf(pin->Item()), overlay.indexOf(position)) << "below the user's position";
  }
  // Eight pins are left: 1 is not administered, and 9, at 1350 m, is the furthest of the nine that
  // remain.
  EXPECT_EQ(shown.join(""), "02345678");

  app.http.Hold("GET .*/(Walls|Communities)");
  ScreenRequests screens(app);
  app.Tap("Your community");
  EXPECT_EQ(screens.ids.value(0), "Communities/Browse/V3CommunityBrowse");
}

TEST(Pins, OfACrowdedTownAreThoseOfTheWallsInView) {
  MapApp app;
  // The town's walls around the start, after a crowd that the server's order by name puts first.
  app.map->SetZoom(Constants::DEFAULT_CAMERA_ZOOM - 2);
  app.Step(2);
  // Makes 480 walls, spread over nearly two views by two at the lower zoom. Back at the default
  // zoom the same places lie four times as far apart.
  QJsonArray reply = WallGrid(app, {20, 24}, {Screen::Width() / 10, Screen::Height() / 12});
  for (const QJsonValue wall :
       QJsonDocument::fromJson(Json::Write(app.pins->WallPinsData(), JsonWriter::General).toUtf8()).array())
    reply << wall;
  app.map->SetZoom(Constants::DEFAULT_CAMERA_ZOOM);
  app.ShowWalls(reply);
  for (int step = 0; step <= 2; ++step) {
    app.map->SetZoom(Constants::DEFAULT_CAMERA_ZOOM - step);
    app.Step(2);
    // With no more walls than pins each wall would get one and the checks below would prove
    // nothing.
    ASSERT_GT(app.pins->WallPinsData().Count(), WallPinPool::MOST_PINS);
    for (const char* place : {"The Velvet Anchor", "Tirvo HQ", "Town Library"}) {
      const QString id = Town::WallId(place);
      // Zooming can bring another reply, so a place is checked only while the current one has it.
      if (app.pins->WallPinsData().Any([&](const auto& wall) { return wall->id == id; }))
        EXPECT_TRUE(app.PinOf(id)) << place << ", " << step << " steps out";
    }
    EXPECT_TRUE(PinsFollowTheView(app));
  }
}

TEST(Pins, OfAReplyLargerThanThePoolGoToWallsInViewLiveAndFriendsFirst) {
  MapApp app({.user = Town::MAYA});
  // A view crowded beyond the pool, whose last walls in reply order are at its edge.
  QJsonArray walls = WallGrid(app, {24, 20}, {Screen::Width() / 24, Screen::Height() / 20});
  const QJsonArray friends{app.profile->Friends().front()->id};
  walls << MapApp::Wall("live", app.map->PositionAt({10, 10}), {{"containsLive", true}})
        << MapApp::Wall("friends", app.map->PositionAt(Screen::Bounds().topRight() - QPointF(10, 10)),
                        {{"friendsPosts", true}, {"friends", friends}});
  app.ShowWalls(walls);
  EXPECT_EQ(app.ShownPins().Count(), WallPinPool::MOST_PINS);
  EXPECT_TRUE(app.PinOf("live"));
  EXPECT_TRUE(app.PinOf("friends"));
  // Those left without a pin are the furthest from the centre.
  QSet<QString> pinned;
  for (WallActivityPin* pin : app.ShownPins()) pinned.insert(pin->Wall()->id);
  double furthestPinned = 0;
  double nearestUnpinned = INFINITY;
  for (const Ref<WallData>& wall : app.pins->WallPinsData()) {
    // These two get their pins by rank in spite of their distance, so they would spoil the
    // comparison by distance.
    if (wall->id == "live" || wall->id == "friends") continue;
    const double away = QLineF(app.map->ScreenPositionOf(wall->indicatorPosition->ToLatLong()), app.Centre()).length();
    if (pinned.contains(wall->id)) {
      furthestPinned = std::max(furthestPinned, away);
    } else {
      nearestUnpinned = std::min(nearestUnpinned, away);
    }
  }
  // The furthest wall with a pin may be no further than the nearest without one. The extra unit
  // lets walls at equal distances, as a grid has them, fall either way.
  EXPECT_LE(furthestPinned, nearestUnpinned + 1);
}

TEST(Pins, OfAReplyLargerThanThePoolFollowTheViewAsItMoves) {
  MapApp app;
  // Three views by three, more walls than the pool holds and fewer than one view holds.
  app.ShowWalls(WallGrid(app, {18, 30}, {Screen::Width() / 6, Screen::Height() / 10}));
  // The 540 walls lie 6 by 10 to a view, so about 60 are needed at a time and the pool has pins to
  // spare. The check is not idle then.
  ASSERT_TRUE(PinsFollowTheView(app));
  const QPointF centre = app.Centre();
  for (const QPointF move : {QPointF(24, 0), QPointF(0, -36), QPointF(-30, 30)}) {
    for (int frame = 0; frame < 40; ++frame) {
      // Goes 40 frames in each direction, 960 units in the first, and checks after each frame. A
      // wall that comes into view must have its pin in that same frame, not after the next reply.
      app.map->Carry(centre, centre + move);
      app.Step();
      ASSERT_TRUE(PinsFollowTheView(app)) << "frame " << frame << " of " << move.x() << ", " << move.y();
    }
  }
  app.map->SetHeading(40);
  app.map->SetZoom(app.map->Zoom() - 0.5);
  app.Step();
  EXPECT_TRUE(PinsFollowTheView(app));
  // A pin that comes to a wall in the middle of a pan stands on it.
  for (WallActivityPin* pin : app.ShownPins())
    EXPECT_LT(app.UnitsBetween(pin->PinPosition()->ToLatLong(), pin->Rect().ScreenPosition()), 0.1);
}

TEST(Pins, DrawEveryFrameOfTheirTurnsAndPulsesRightAtAnyRate) {
  for (const double rate : {12.0, 60.0}) {
    SCOPED_TRACE(rate);
    MapApp app;
    app.ShowWalls({MapApp::Wall("live", MapApp::HOME, {{"events", true}, {"containsLive", true}, {"categories", 4}})});
    WallActivityPin* pin = app.PinOf("live");
    const auto* disc = pin->Face()->property("disc").value<QObject*>();
    QString icon = disc->property("icon").toString();
    const auto flip = [pin] { return pin->property("flip").toDouble(); };
    double width = flip();
    double pulseAlpha = 0;
    bool widening = false;
    int turns = 0;
    int turning = 0;
    int popping = 0;
    double lastTurn = 0;
    Play(app, rate, 7, [&] {
      // A face narrows to its edge and the next widens from it, never mirrored.
      const QString shown = disc->property("icon").toString();
      EXPECT_TRUE(flip() >= 0 && flip() <= 1) << flip();
      if (shown != icon) {
        // The first turn has nothing to be measured from. The others may be off by one frame, as a
        // turn is seen at the first frame after it: 0.084 s at 12 frames a second and 0.017 s at
        // 60.
        if (turns++ > 0) EXPECT_NEAR(Time::Elapsed() - lastTurn, 3, 1.01 / rate) << "the pin keeps its 3 s cycle";
        lastTurn = Time::Elapsed();
        widening = true;
        EXPECT_LT(flip(), 0.5) << "the next face comes in at its edge";
      } else if (flip() > 0 && flip() < 1) {
        ++turning;
        if (widening) EXPECT_GE(flip(), width) << "and widens until it is whole";
      }
      // Ends the widening once the face is whole, so that the narrowing before the next turn is
      // not held against it.
      widening &= flip() < 1;
      icon = shown;
      width = flip();

      // The badge pops on the faces that show it, and the pulse grows as it fades.
      const QQuickItem* badge = app.Find("LIVE");
      // A badge that is not found counts as scale 0, the same as one that has shrunk away.
      const double badgeScale = badge ? badge->scale() : 0;
      EXPECT_TRUE(badgeScale >= 0 && badgeScale <= 1) << badgeScale;
      popping += badgeScale > 0 && badgeScale < 1;
      if (turns > 0 && flip() == 1) EXPECT_TRUE(badgeScale == 0 || badgeScale == 1) << "it pops within the turn";
      if (shown == "local_activity") EXPECT_EQ(badgeScale, 0) << "the event's face has no badge";
      const QQuickItem* pulse = Objects::Find("_live_pulse_");
      ASSERT_TRUE(pulse);
      EXPECT_TRUE(pulse->scale() >= 0.5 && pulse->scale() <= 1) << pulse->scale();
      // Opacity falls while a ring grows, so a rise since the last frame means that a new ring has
      // begun.
      if (pulse->opacity() > pulseAlpha) EXPECT_LT(pulse->scale(), 0.55) << "a ring that comes back starts small";
      pulseAlpha = pulse->opacity();
    });
    // The 7 s run from about second 1 to second 8 of the pin's life, which takes in the turns at 3
    // s and 6 s.
    EXPECT_EQ(turns, 2);
    // Both are drawn at the display's rate: a turn lasts 0.35 s and a pop 0.15 s.
    EXPECT_GE(turning, 2 * std::floor(0.3 * rate));
    // Asks for slightly less than the full 0.35 s and 0.15 s, as frames do not fall on the very
    // start or end. At 12 frames a second that makes 6 frames for the two turns and 1 for the pop.
    EXPECT_GE(popping, std::floor(0.1 * rate));
  }
}
