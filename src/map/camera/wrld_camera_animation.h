#pragma once

#include "core/data/geo.h"
#include "engine/scene/component.h"

/// Something that the map's camera does while a screen shows.
class IWrldCameraAnimation {
 public:
  virtual ~IWrldCameraAnimation() = default;

  virtual void Play() = 0;
  virtual void PlayOnLocation(LatLong latLong, double distanceFromInterest, double headingDegrees,
                              double tiltDegrees) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

/// The base of camera animations, which knows whether it plays.
class WrldCameraBaseAnimation : public Component, public IWrldCameraAnimation {
  Q_OBJECT

 public:
  void Play() override { isPlaying = true; }
  void PlayOnLocation(LatLong, double, double, double) override { isPlaying = true; }
  void Stop() override { isPlaying = false; }
  void Pause() override { isPlaying = false; }
  void Resume() override { isPlaying = true; }
  bool IsPlaying() const { return isPlaying; }

 private:
  bool isPlaying = false;
};

/// Slides the map's picture out from under a screen that covers its lower part, and magnifies it.
class WrldCameraRotateAroundLocation : public WrldCameraBaseAnimation {
  Q_OBJECT
  /// In screens, with y up.
  FIELD(QPointF, screenOffset)
  OPTIONAL_FIELD(double, screenMoveDuration, 0.5)

 public:
  void Play() override;
  void PlayOnLocation(LatLong latLong, double distanceFromInterest, double headingDegrees, double tiltDegrees) override;
  void Stop() override;

 private:
  void AnimateScreenOffset(QPointF from, QPointF to) const;
};
