/*
 * Tests the map beneath the pins: camera arithmetic, tiles, gestures, markers and captured
 * pictures. The server's tiles are replaced by plain or chequered pictures, so that gaps, seams
 * and blended pixels can be counted in a grab of the window. Replies are held, released or refused
 * between steps to reach the moments when tiles are loading or have failed, and the order of those
 * calls is what such a test is about.
 */
#include <QBuffer>

#include "core/map/i_wrld_capture.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "map/camera/smooth_map_inertia.h"
#include "map/kit/map_control.h"
#include "map/kit/map_marker.h"
#include "map/kit/tile_node.h"
#include "map_app.h"
#include "support/stage.h"

namespace {

const QColor TILE_COLOR("#204060");

QByteArray DarkTile() {
  QImage tile(64, 64, QImage::Format_RGB32);
  tile.fill(TILE_COLOR);
  QBuffer buffer;
  tile.save(&buffer, "PNG");
  return buffer.data();
}

/// The app with nothing on its screen but tiles of one colour.
struct BareMap : MapApp {
  // The tile reply is set before Start so that no tile of another colour gets loaded. Pins are
  // refused and the home panel is hidden because whatever is drawn over the tiles would be counted
  // as a gap.
  BareMap() : MapApp({.start = false}) {
    http.Answer("GET /tiles/", DarkTile());
    http.Refuse("GET .*/(Pins|Walls)");
    Start();
    ui->HidePopup("V3HomePanel");
  }

  int CountOtherPixels() {
    const QImage image = Grab();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Compares red alone. The tile's red is 32, so a pixel counts when its red is below 29 or
      // above 35; a white gap, with 255, does.
      for (int x = 0; x < image.width(); ++x) count += std::abs(qRed(image.pixel(x, y)) - TILE_COLOR.red()) > 3;
    }
    return count;
  }
};

/// Black and white pixels in turn, as many as a tile covers at its own zoom.
QByteArray CheckeredTile() {
  const int side = qCeil(MapCamera::TILE_UNITS * Screen::PixelsPerUnit());
  QImage tile(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) tile.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
  }
  QBuffer buffer;
  tile.save(&buffer, "PNG");
  return buffer.data();
}

/// The share of the pixels in the middle of the picture that are neither black nor white, where a tile's pixels were
/// blended.
double BlendedShare(const QImage& image) {
  // Takes the middle 400 by 400 pixels, 160,000 in number. A red from 33 to 223 counts as blended,
  // so black and white may be slightly off.
  const QRect middle(image.rect().center() - QPoint(200, 200), QSize(400, 400));
  int blended = 0;
  for (int y = middle.top(); y <= middle.bottom(); ++y) {
    for (int x = middle.left(); x <= middle.right(); ++x) blended += std::abs(qRed(image.pixel(x, y)) - 128) < 96;
  }
  return static_cast<double>(blended) / (middle.width() * middle.height());
}

// The picture is written when the awaited capture is done, so a task stopped earlier leaves it
// null. The image pointed to has to outlive the task.
Task Capture(LatLong place, QImage* picture) {
  *picture = co_await Inject<IWrldCapture>()->CaptureLocationAsync(place, 0, {512, 512});
}

}  // namespace

TEST(MapCamera, ConvertsBothWaysAndBoundsATurnedView) {
  // The centre is 0.001 degrees west of the date line, so the view crosses it: the left edge lies
  // just below 180 and the right edge just above -180.
  const MapCamera camera{.centre = {-33.9, 179.999}, .zoom = 15.4, .heading = 40, .size = {1080, 2436}};
  const GeoBounds bounds = camera.Bounds();
  EXPECT_GT(bounds.topLeft.GetLongitude(), 179.9);
  EXPECT_LT(bounds.bottomRight.GetLongitude(), -179.9);
  for (const QPointF corner : {QPointF(0, 0), {1080, 0}, {0, 2436}, {1080, 2436}}) {
    const LatLong place = Mercator::FromWorld(camera.WorldAt(corner));
    EXPECT_LT(QLineF(camera.ToView(place), corner).length(), 0.01);
    EXPECT_LE(place.GetLatitude(), bounds.topLeft.GetLatitude() + 1e-9);
    EXPECT_GE(place.GetLatitude(), bounds.bottomRight.GetLatitude() - 1e-9);
  }
  const MapCamera world{.centre = {0, 0}, .zoom = 1, .size = {1080, 2436}};
  // At zoom 1, 90 degrees are 256 units, so the world is 1024 wide. That is narrower than the
  // view's 1080, and the bounds have to stop at -180 and 180 rather than wrap.
  EXPECT_EQ(world.ToView({0, 90}), QPointF(540 + 256, 1218));
  EXPECT_EQ(world.Bounds().topLeft.GetLongitude(), -180);
  EXPECT_EQ(world.Bounds().bottomRight.GetLongitude(), 180);
}

TEST(MapTiles, LeaveNoSeamAndNoGapWhileOthersLoad) {
  BareMap app;
  for (const auto& [zoom, heading] : {std::pair{17.0, 0.0}, {16.63, 0.0}, {17.31, 33.0}, {16.8, 90.0}}) {
    app.map->SetZoom(zoom);
    app.map->SetHeading(heading);
    app.Step(0.2);
    EXPECT_EQ(app.CountOtherPixels(), 0) << zoom << " " << heading;
  }
  // From here new tiles stay on their way, and what was loaded before has to fill the view. The
  // check for loading tiles shows that the wanted ones have not all arrived.
  app.http.Hold("GET /tiles/");
  for (const double zoom : {16.4, 14.0, 19.2}) {
    app.map->SetZoom(zoom);
    app.Step();
    EXPECT_GT(app.map->Tiles().CountLoading(), 0);
    EXPECT_EQ(app.CountOtherPixels(), 0) << zoom;
  }
}

// tests/CMakeLists.txt runs this at the pixel ratios of common screens too.
TEST(MapTiles, AreDrawnUnfilteredAtTheirOwnZoomAndFilteredBetween) {
  BareMap app;
  QQuickWindow& window = Engine::Current().Window();
  const double ratio = window.effectiveDevicePixelRatio();
  // No wider than a phone, for which the server's tiles have pixels enough.
  const QSizeF phone(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
  if (window.width() * ratio > phone.width()) window.resize((phone / ratio).toSize());
  app.Step();
  app.http.Answer("GET /tiles/", CheckeredTile());
  app.map->SetPosition({10, 10});  // where no tile has loaded yet
  // At 17 - log2(ratio) a tile once seemed to be at its own size, when the ratio was counted twice.
  for (const double zoom : {17.0, 17 - std::log2(ratio), 16.0, 16.7, 17.3}) {
    app.map->SetZoom(zoom);
    app.Step(0.2);
    const double blended = BlendedShare(app.Grab());
    // Whole zooms must leave the chequer nearly untouched, others must blend it. At a ratio of 1.5
    // the second zoom is 17 - 0.585 = 16.415 and is expected to blend; at a ratio of 2 it is 16
    // and is not.
    if (zoom == std::floor(zoom)) {
      EXPECT_LT(blended, 0.01) << "zoom " << zoom << " at ratio " << ratio;
    } else {
      EXPECT_GT(blended, 0.3) << "zoom " << zoom << " at ratio " << ratio;
    }
  }
}

// Under the software renderer the tiles are one node, which may say that it hides what lies beneath only where its
// cells leave no gap: a cell's children standing in within its ancestor must not make up for a cell with neither.
TEST(MapTiles, HideWhatIsBeneathOnlyWhereTheyLeaveNoGap) {
  Stage stage;
  QImage picture(256, 256, QImage::Format_RGB32);
  picture.fill(TILE_COLOR);
  const auto cell = [&](double x, double y, double side) {
    return TilePatch{picture, picture.rect(), {x, y, side, side}};
  };
  const List<TilePatch> children{cell(512, 0, 128), cell(640, 0, 128), cell(512, 128, 128), cell(640, 128, 128)};
  List<TilePatch> ancestorAndChildren{cell(512, 0, 256)};
  ancestorAndChildren.Append(children);
  // Leaves 256 to 512 empty. The ancestor, its four children and the cell at 0 have the area of
  // three cells, as much as the whole strip of 768 by 256, so adding up areas would take the strip
  // for covered.
  List<TilePatch> gap = ancestorAndChildren;
  gap.Append({cell(0, 0, 256)});
  List<TilePatch> whole = gap;
  whole.Append({cell(256, 0, 256)});
  List<TilePatch> byChildren{cell(0, 0, 256), cell(256, 0, 256)};
  byChildren.Append(children);
  for (const auto& [patches, hides] : {std::pair{gap, false}, {whole, true}, {byChildren, true}}) {
    TileNode node;
    node.Show(&stage.engine.Window(), patches, 0.5, 1);
    const auto* drawn = static_cast<const QSGRenderNode*>(node.firstChild());
    EXPECT_EQ(drawn->flags().testFlag(QSGRenderNode::OpaqueRendering), hides) << patches.Count() << " patches";
  }
}

TEST(MapTiles, StayBoundedAndAreTriedAgainAfterFailing) {
  BareMap app;
  for (int kilometres = 1; kilometres <= 8; ++kilometres) {
    app.map->SetPosition(MapApp::North(3000 * kilometres));
    app.Step(0.1);
  }
  EXPECT_LE(app.map->Tiles().Count(), MapTileDownloader::SPARE_TILES + 30);

  app.http.Refuse("GET /tiles/");
  app.map->SetPosition({10, 10});
  app.Step(0.2);
  // Forgets the requests that have just been refused. A failed tile must not be asked for again in
  // the next second, but must be once RETRY_SECONDS have passed.
  app.http.ForgetSent();
  app.Step(1);
  EXPECT_EQ(app.http.Count("/tiles/"), 0);
  app.http.Answer("GET /tiles/", DarkTile());
  app.Step(MapTileDownloader::RETRY_SECONDS);
  EXPECT_EQ(app.CountOtherPixels(), 0);
}

TEST(MapGestures, KeepThePlaceUnderThePointer) {
  MapApp app;
  const QPointF point(800, 1700);
  app.map->SetHeading(25);
  const LatLong place = app.map->PositionAt(point);

  app.Wheel(point, 2);
  app.Settle();
  EXPECT_NEAR(app.map->Zoom(), 18, 1e-6);
  EXPECT_LT(app.UnitsBetween(place, point), 0.1);

  app.Press(point);
  app.MoveTo({300, 900}, 0.3);
  // The pointer rests before the release, so the map has no speed to glide on with and the place
  // stays put.
  app.Step(0.3);
  app.Release();
  app.Settle();
  EXPECT_LT(app.UnitsBetween(place, {300, 900}), 0.1);

  app.Press(point, Qt::RightButton);
  app.MoveTo(point - QPointF(400, 0), 0.2);
  app.Release();
  EXPECT_LT(app.map->Heading(), 0);

  IDragHandler* fingers = app.All<MapControl>().front();
  const LatLong between = app.map->PositionAt({500, 1000});
  // Hands two fingers straight to the control. Their distance doubles from 200 to 400, which takes
  // the zoom from 18 to 19, and their middle moves from 500 to 600, taking the place between them
  // along.
  fingers->OnPotentialDrag({.id = 1, .position = {400, 1000}});
  fingers->OnPotentialDrag({.id = 2, .position = {600, 1000}});
  fingers->OnDrag({.id = 2, .position = {800, 1000}});
  EXPECT_NEAR(app.map->Zoom(), 19, 1e-6);
  EXPECT_LT(app.UnitsBetween(between, {600, 1000}), 0.1);
}

TEST(MapGestures, APinchZoomsOnAfterTheFingersLeaveUntilItComesToRest) {
  for (const double spread : {60.0, -30.0}) {
    MapApp app;
    IDragHandler* fingers = app.All<MapControl>().front();
    fingers->OnPotentialDrag({.id = 1, .position = {400, 1000}});
    fingers->OnPotentialDrag({.id = 2, .position = {600, 1000}});
    for (int frame = 1; frame <= 5; ++frame) {
      fingers->OnDrag({.id = 2, .position = {600 + frame * spread, 1000}});
      app.Step();
    }
    const double released = app.map->Zoom();
    for (const int id : {1, 2}) Input::Current().onPointerUp.Raise({.id = id});
    app.Step(0.2);
    // The product is positive when the zoom goes on the way the fingers went, in for 60 and out
    // for -30.
    EXPECT_GT((app.map->Zoom() - released) * spread, 0.01) << spread;
    app.Step(3);
    const double rest = app.map->Zoom();
    EXPECT_FALSE(app.All<SmoothMapInertia>().front()->IsGliding()) << spread;
    app.Step(1);
    EXPECT_EQ(app.map->Zoom(), rest) << spread;
  }
}

TEST(MapGestures, AreIgnoredOnRequestButTapsAreStillTold) {
  MapApp app;
  app.http.Hold("GET .*/Walls");
  int taps = 0;
  app.map->onTap.Subscribe(app.map.Get(), [&] { ++taps; });
  app.controller->IgnoreInputByMap(true);
  const MapCamera before = app.map->Camera();
  app.Drag({700, 2000}, {300, 1500});
  app.Wheel({700, 2000}, 3);
  app.Tap(QPointF(500, 2100));
  EXPECT_TRUE(app.map->Camera() == before);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(app.controller->IsMapInputAllowed());
}

TEST(MapMarker, FollowsItsPlaceAndLeavesWithItsScreen) {
  MapApp app;
  QQuickItem* screen = LoadQml(R"(Item {
    MapMarker { marker: flag }
    Icon { id: flag; objectName: "flag"; icon: "flag"; transformOrigin: Item.Bottom }
  })",
                               Engine::Current().Canvas());
  Objects::GetComponent<MapMarker>(screen)->Place(MapApp::North(100));
  app.map->SetHeading(70);
  EXPECT_LT(app.UnitsBetween(MapApp::North(100), RectTransform(app.Find("flag")).ScreenPosition()), 0.1);
  Objects::Destroy(screen);
  app.Step();
  EXPECT_FALSE(app.Find("flag"));
}

TEST(MapCapture, QueuesCachesAndSurvivesCancellingAndFailedTiles) {
  BareMap app;
  QImage cancelled, first, twin, failed, again;
  app.http.Hold("GET /tiles/");
  Routine request = Detach(Capture({10, 10}, &cancelled));
  Detach(Capture({20, 20}, &first));
  Detach(Capture({20, 20}, &twin));
  app.Step(0.2);
  request.Stop();
  app.http.ReleaseHeld();
  app.Settle();
  EXPECT_TRUE(cancelled.isNull());
  ASSERT_EQ(first.size(), QSize(512, 512));
  EXPECT_EQ(first.pixelColor(0, 511), TILE_COLOR);
  // Equal cache keys mean that the two images share their pixels, so the second request got the
  // picture made for the first and not a new drawing.
  EXPECT_EQ(twin.cacheKey(), first.cacheKey());
  EXPECT_EQ(app.map->Position(), MapApp::HOME);

  app.http.Refuse("GET /tiles/");
  Detach(Capture({30, 30}, &failed));
  // Low memory drops the kept picture, so the same place is drawn anew under another key. It has
  // to come before the request, which would otherwise get the old picture. Tiles are refused by
  // now, yet the capture still ends with a picture.
  Engine::Current().ReportLowMemory();
  Detach(Capture({20, 20}, &again));
  app.Settle();
  EXPECT_EQ(failed.pixelColor(256, 256), QColor("#ECEFF2"));
  EXPECT_FALSE(again.isNull());
  EXPECT_NE(again.cacheKey(), first.cacheKey());
}
