/*
 * Tests how the map moves, starts and finds the user, all on a MapApp with scripted HTTP and a
 * fake platform. Time passes only in steps, so the checks between them pin down what has happened
 * by then and what has not. Distances are given as metres north of a home point. Pin requests are
 * counted or inspected to see which area the app asked for.
 */
#include "core/map/i_location_system.h"
#include "core/map/map_navigation.h"
#include "core/storage/user_settings.h"
#include "engine/engine.h"
#include "map/camera/wrld_camera_animation.h"
#include "map/location/fake_location_source.h"
#include "map_app.h"
#include "support/stage.h"

TEST(MapController, StaysFliesOrJumpsByDistance) {
  MapApp app;
  List<double> reported;
  int arrivals = 0;
  // Distances are reported in kilometres, so the 5 and 4900 metres below come out as 0.005 and
  // 4.9.
  app.controller->OnSmoothMove.Subscribe(app.map.Get(), [&](double kilometres) { reported.push_back(kilometres); });
  const SmoothMove move{.zoomLevel = 16.5, .OnOverHandler = [&] { ++arrivals; }};

  // Five metres are too few for a flight: the handler runs within the call, and the zoom stays at
  // 17 instead of going to 16.5.
  app.controller->SmoothMoveTo(MapApp::North(5), move);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(app.map->Zoom(), 17);

  app.controller->SmoothMoveTo(MapApp::North(4900), move);
  // A drag in mid-flight must neither end the flight nor divert it; the position is checked after
  // arrival.
  app.Drag({700, 2000}, {300, 1500}, 0.3, 2.3);
  EXPECT_EQ(arrivals, 1);
  app.Step(1.6);
  EXPECT_EQ(app.map->Position(), MapApp::North(4900));
  EXPECT_EQ(app.map->Zoom(), 16.5);
  // The altitude is the whole part of the zoom, 16 for 16.5.
  EXPECT_EQ(app.controller->GetWrldGeoPosition().GetAltitude(), 16);
  EXPECT_THAT(reported, testing::ElementsAre(testing::DoubleNear(0.005, 1e-4), testing::DoubleNear(4.9, 1e-3)));

  SmoothMove quiet = move;
  // This silences only the distance reports: the move's own handler still runs, so arrivals reach
  // 3 while the reports stay at 2.
  quiet.callHandlers = false;
  app.controller->SmoothMoveTo(MapApp::North(10'000), quiet);
  EXPECT_EQ(arrivals, 3);
  EXPECT_EQ(app.map->Zoom(), 16);
  app.Step(1.2);
  EXPECT_EQ(reported.Count(), 2);
}

TEST(MapController, ShowsAPlaceWithATemporaryPinUntilTheNextRefresh) {
  MapApp app;
  bool opened = false;
  app.http.ForgetSent();
  MapNavigation::ShowPlace(
      {.position = MapApp::North(900), .wallId = "there", .lockInput = true, .afterPause = [&] { opened = true; }});
  // Asked for while the place is being shown, so it must wait: no request goes out in the first
  // 3.5 seconds, and the temporary pin survives until then.
  app.pins->RefreshWallPins(true);
  app.Step(3.5);
  EXPECT_EQ(app.http.Count(MapApp::PINS), 0);
  // An assertion rather than an expectation, because the next line dereferences the pin.
  ASSERT_TRUE(app.PinOf("there"));
  EXPECT_LT(QLineF(app.PinOf("there")->Rect().ScreenPosition(), app.Centre()).length(), 0.1);
  EXPECT_TRUE(app.map->AllowsGestures());
  app.Step(1);
  EXPECT_TRUE(opened);
  EXPECT_EQ(app.http.Count(MapApp::PINS), 1);
  EXPECT_FALSE(app.PinOf("there"));
}

TEST(CameraAnimation, SlidesBackEvenAfterItsScreenHasGone) {
  MapApp app;
  QQuickItem* screen =
      LoadQml("Item { WrldCameraRotateAroundLocation { screenOffset: Qt.point(0, 0.3) } }", Engine::Current().Canvas());
  // Measured before the animation, as the zoom check below is a ratio to it.
  const double worldSize = app.map->Camera().WorldSize();
  Objects::GetComponent<IWrldCameraAnimation>(screen)->Play();
  app.Settle();
  // An offset of 0.3 moves home from the middle of the screen, 0.5 of its height, down to 0.8.
  EXPECT_NEAR(app.map->ScreenPositionOf(MapApp::HOME).y(), 0.8 * Screen::Height(), 0.1);
  EXPECT_NEAR(worldSize / app.map->Camera().WorldSize(), 0.7, 1e-9);

  // Stop only begins the way back. The item is destroyed straight after, so the camera must reach
  // a zero offset without it.
  Objects::GetComponent<IWrldCameraAnimation>(screen)->Stop();
  Objects::Destroy(screen);
  app.Settle();
  EXPECT_EQ(app.map->Camera().viewportOffset, QPointF());
}

TEST(MapStart, OpensWhereTheUserLeftEvenWhileAFixIsAwaited) {
  MapApp app;
  app.map->SetPositionAndZoom({48.2, 16.4}, 15.7);
  // Keeps the fix from arriving, so the start has only the stored position to go by.
  app.platform.location.searching = true;
  app.http.ForgetSent();
  app.Start();
  EXPECT_EQ(app.map->Position(), LatLong(48.2, 16.4));
  EXPECT_TRUE(app.http.Last(MapApp::PINS).Query("topLeft").startsWith("48.2"));
  // Zoom 15.7 is stored as its whole part, 15.
  EXPECT_EQ(LocalStorage::Read<UserSettings>().lastAlt, 15);
}

TEST(MapStart, ASignInElsewhereBringsThePinsBackWithTheMap) {
  MapApp app;
  // The corner of the first pin request stands for the home view; after the sign-in the last
  // request must ask for the same one, not for the place 3 kilometres away.
  const QString start = app.http.Last(MapApp::PINS).Query("topLeft");
  app.map->SetPosition(MapApp::North(3000));
  app.SignIn();
  app.Settle();
  EXPECT_LT(app.MetresFrom(MapApp::HOME), 1);
  EXPECT_EQ(app.http.Last(MapApp::PINS).Query("topLeft"), start);
}

TEST(Location, ReportsEachAttemptOnceWithItsReason) {
  MapApp app;
  const Inject<ILocationSystem> location;
  QStringList reports;
  location->OnGetLocationHandler.Subscribe(
      app.map.Get(), [&](bool success, const QString& error) { reports << (success ? "fix" + error : error); });
  // Asks twice in a row, then returns the reports joined by a bar and empties the list for the
  // next attempt. A second request during a running search adds no report of its own.
  const auto attempt = [&](double seconds) {
    location->GetCurrentLocation();
    location->GetCurrentLocation();
    app.Step(seconds);
    EXPECT_FALSE(app.platform.location.started);
    return std::exchange(reports, {}).join('|');
  };

  EXPECT_EQ(attempt(0.1), "Location service is failed");
  app.platform.location.searching = true;
  // The search never ends by itself here, so the step has to outlast the system's time limit.
  EXPECT_EQ(attempt(31.5), "Location service is too long time initializing");
  app.platform.location.enabled = false;
  // With the service disabled no search starts, so each of the two calls reports at once.
  EXPECT_EQ(attempt(0.1), "Location service is disabled|Location service is disabled");
  location->SetLocationSource(std::make_unique<FakeLocationSource>());
  EXPECT_EQ(attempt(0.1), "fix");
  EXPECT_NEAR(location->LocationData().Longitude(), -73.9857, 1e-4);

  // Takes the longitude first, while the opened address has the latitude first.
  location->OpenLocationExternal(-73.9857, 40.7484, 15);
  EXPECT_TRUE(app.platform.device.openedUrls.value(0).endsWith("/maps/@40.7484,-73.9857,15z"));
}
