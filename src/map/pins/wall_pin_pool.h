#pragma once

#include "map/pins/wall_activity_pin.h"

/// The wall pins on the map. It only grows, up to `MOST_PINS`. When a reply holds more walls than that, the view
/// chooses which get a pin: those in view first, live walls and friends' before the others, and then those nearest
/// the centre. As the view moves, pins that it left go to the walls that came into it; all walls stay in the reply's
/// data.
///
/// Pins are placed for the view of the moment; while the map only pans, their two layers move instead of each pin.
class WallPinPool : public Component {
  Q_OBJECT
  FIELD(MapView*, map)
  FIELD(QQmlComponent*, pinTemplate)
  FIELD(QQuickItem*, wallsRoot)
  FIELD(QQuickItem*, landmarksRoot)
  /// How far beyond the edges of the view a pin still shows a part of itself, in units.
  FIELD(double, reach)
  /// How each icon mode looks, by the number of the `IconType`, for all the pins.
  LIST_FIELD(PinLook, looks)

 public:
  /// A phone's view holds about 180 discs side by side (1080 by 2340 units, a disc 120 across). The pool allows twice
  /// that for views so crowded that pins overlap; beyond it, more pins would mostly lie under others.
  static constexpr int MOST_PINS = 360;

  void Rebuild(List<Ref<WallData>> reply, ICustomEventListener* listener);
  /// A pin that is not part of the pool.
  WallActivityPin* MakePin(QQuickItem* parent) const;
  QQuickItem* WallsRoot() const { return wallsRoot; }
  QQuickItem* LandmarksRoot() const { return landmarksRoot; }

 protected:
  void OnCreated() override;

 private:
  /// How much a wall wants a pin in the view of the moment; the smaller, the more.
  struct Claim {
    /// In view or not, and live or friends' or not.
    int rank = 0;
    double distance = 0;
    auto operator<=>(const Claim&) const = default;
  };

  Claim ClaimOf(const Ref<WallData>& wall) const;
  List<Ref<WallData>> MostWanted() const;
  void HandOver();
  void Give(WallActivityPin* pin, const Ref<WallData>& wall, bool reinit) const;
  void FollowView();
  void UpdatePositions();
  void Place(const WallActivityPin* pin) const;

  List<WallActivityPin*> pinObjects;
  /// The walls of the last reply that have a position.
  List<Ref<WallData>> walls;
  /// The view for which the pins were placed.
  MapCamera placedFor;
};
