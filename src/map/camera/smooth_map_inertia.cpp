/*
 * Measures the map's movement while fingers hold it and continues it after they leave. During a
 * touch each fixed step stores one sample, the release averages them into a speed, and the steps
 * after it wear that speed down until it falls below a threshold. The map itself moves either in
 * those steps or once a frame, as `isFixedUpdate` says, but the speed is always counted for one
 * fixed step.
 */
#include "map/camera/smooth_map_inertia.h"

namespace {

constexpr double WORLD_TILES = 1 << 20;
constexpr double THRESHOLD = 0.001;
constexpr double STEPS_PER_SECOND = 60;

}  // namespace

void SmoothMapInertia::OnStarted() {
  map->onPress.Subscribe(this, &SmoothMapInertia::OnMapPress);
  map->onRelease.Subscribe(this, &SmoothMapInertia::OnMapRelease);
}

bool SmoothMapInertia::IsGliding() const {
  // The tile speed is compared as a square, so its limit is about 0.03 tiles a step, while the
  // zoom is compared directly.
  return !isInteract && (QPointF::dotProduct(speed.tiles, speed.tiles) > THRESHOLD || std::abs(speed.zoom) > THRESHOLD);
}

SmoothMapInertia::Motion SmoothMapInertia::Pose() const {
  return {Mercator::ToWorld(map->Position()) * WORLD_TILES, map->Zoom()};
}

void SmoothMapInertia::OnMapPress() {
  // Taken anew at each press, so that the first sample leaves out what the map did between two
  // touches.
  previous = Pose();
  isInteract = true;
}

void SmoothMapInertia::OnMapRelease() {
  isInteract = false;
  speed = {};
  for (const Motion& sample : samples) {
    // Samples of 1, 2 and 3 tiles give a speed of 2. With no samples the loop is skipped and the
    // map stays still.
    speed.tiles += sample.tiles / samples.Count();
    speed.zoom += sample.zoom / samples.Count();
  }
  samples.clear();
}

void SmoothMapInertia::Sample() {
  const Motion pose = Pose();
  if (samples.Count() == MAX_SAMPLES) samples.RemoveAt(0);
  samples.push_back({Mercator::Between(previous.tiles / WORLD_TILES, pose.tiles / WORLD_TILES) * WORLD_TILES,
                     pose.zoom - previous.zoom});
  previous = pose;
}

void SmoothMapInertia::FixedUpdate() {
  isInteract &= control->TouchCount() > 0;
  if (isInteract) return Sample();
  if (!IsGliding()) return;
  if (isFixedUpdate) ApplyInertia(1);
  // Slowed here in both modes, so that the length of a glide does not hang on the frame rate: with
  // a friction of 0.9, a speed of 10 becomes 9, then 8.1.
  speed = {speed.tiles * friction, speed.zoom * friction};
}

void SmoothMapInertia::Update() {
  // Turns frame time into steps: a frame of 1/30 second moves the map by two.
  if (!isFixedUpdate && IsGliding()) ApplyInertia(Time::Delta() * STEPS_PER_SECOND);
}

void SmoothMapInertia::ApplyInertia(double timeDelta) {
  // A flight, or a screen that has taken the map over, must not end beside its place.
  if (!map->AllowsGestures()) {
    // Dropped rather than paused, or the glide would go on once gestures are allowed again.
    speed = {};
    return;
  }
  const Motion pose = Pose();
  map->SetPositionAndZoom(Mercator::FromWorld((pose.tiles + speed.tiles * timeDelta) / WORLD_TILES),
                          pose.zoom + speed.zoom * timeDelta);
}

QML_TYPE(SmoothMapInertia)
#include "moc_smooth_map_inertia.cpp"
