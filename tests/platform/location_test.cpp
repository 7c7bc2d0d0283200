/*
 * Checks what a location service reports during and after its probe, for sources that are missing,
 * failing, silent or answering, and for a fixed position. Each test creates a stage first and
 * moves time with Step, so the waits are measured against ANSWER_SECONDS. A request made by Start
 * shares the source with the probe, which is why the order of Probe, Step and Start matters.
 */
#include "platform/desktop/device/desktop_location.h"
#include "support/fakes/scripted_position_source.h"
#include "support/stage.h"

namespace {

struct Case {
  const char* machine;
  DesktopLocation::OpenSource open;
  /// Once the probe is over: whether the service is on, and a request's state a frame and a probe's time later.
  bool enabled;
  LocationServiceStatus soon;
  LocationServiceStatus later;
};

TEST(DesktopLocation, IsOnOnlyWhereAPositionHasComeAndARequestWaitsNoLongerThanTheProbe) {
  using enum LocationServiceStatus;
  using enum ScriptedPositionSource::Answer;
  // Answers are used up in order. In the last case the probe takes the position, so the service
  // counts as on. The request then meets silence: it is still initializing a frame later and has
  // failed after ANSWER_SECONDS.
  const Case cases[] = {
      {"no source", [] { return nullptr; }, false, Failed, Failed},
      {"a source that fails", ScriptedPositionSource::Opening({Error}), false, Failed, Failed},
      {"a source that never answers", ScriptedPositionSource::Opening({Nothing}), false, Failed, Failed},
      {"a source that answers", ScriptedPositionSource::Opening({Position}), true, Running, Running},
      {"a source that answered once", ScriptedPositionSource::Opening({Position, Nothing}), true, Initializing, Failed},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.machine);
    Stage stage;
    DesktopLocation location(std::nullopt, each.open);
    location.Probe();
    stage.Step(DesktopLocation::ANSWER_SECONDS);
    EXPECT_EQ(location.EnabledByUser(), each.enabled);
    location.Start();
    stage.Step();
    EXPECT_EQ(location.Status(), each.soon);
    stage.Step(DesktopLocation::ANSWER_SECONDS);
    EXPECT_EQ(location.Status(), each.later);
    // The last case keeps the latitude found by the probe although its request failed; without any
    // fix the latitude is 0.
    EXPECT_EQ(location.LastFix().latitude, each.enabled ? ScriptedPositionSource::LATITUDE : 0);
  }
}

TEST(DesktopLocation, ARequestDuringTheProbeOfASilentSourceEndsWithIt) {
  Stage stage;
  DesktopLocation location(std::nullopt, ScriptedPositionSource::Opening({ScriptedPositionSource::Nothing}));
  location.Probe();
  stage.Step(1);
  location.Start();
  // With the first second this makes ANSWER_SECONDS - 0.1 since the probe began, and the next 0.2
  // cross its limit. The request is then ANSWER_SECONDS - 0.9 old, so it is the probe's deadline
  // that ends it.
  stage.Step(DesktopLocation::ANSWER_SECONDS - 1.1);
  EXPECT_EQ(location.Status(), LocationServiceStatus::Initializing);
  // Until the probe is decided the service counts as on.
  EXPECT_TRUE(location.EnabledByUser());
  stage.Step(0.2);
  EXPECT_EQ(location.Status(), LocationServiceStatus::Failed);
  EXPECT_FALSE(location.EnabledByUser());
}

TEST(DesktopLocation, AFixedPositionNeedsNoSource) {
  Stage stage;
  DesktopLocation location(GeoPoint{40.7486, -73.9856}, [] {
    ADD_FAILURE() << "A source was opened";
    return nullptr;
  });
  location.Probe();
  location.Start();
  // No step has been taken: a fixed position must be there at once, without waiting for a frame.
  EXPECT_TRUE(location.EnabledByUser());
  EXPECT_EQ(location.Status(), LocationServiceStatus::Running);
  EXPECT_EQ(location.LastFix().longitude, -73.9856);
}

}  // namespace
