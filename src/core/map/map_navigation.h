#pragma once

#include <QStringList>
#include <functional>

#include "core/data/geo.h"

/// The ways back to the map that many screens share.
namespace MapNavigation {

/// What `ShowPlace` shows, and what follows. The callbacks outlive the caller: capture values and weak references.
struct Place {
  LatLong position;
  /// The wall of the temporary pin.
  QString wallId;
  /// Whether the map ignores gestures on the way.
  bool lockInput = false;
  /// Called when the pin stands.
  std::function<void()> onShown;
  /// Called a second after that, to open the place's screen.
  std::function<void()> afterPause;
};

/// Flies to a place with the pins' refreshes suspended, then shows a temporary pin there. Closes no screen.
void ShowPlace(Place place);

/// Locates the device behind the loading icon and flies there, or tells the user that it cannot.
void GoToMyLocation(double zoomLevel);

/// Opens the home screen unless it is open or the app is quitting.
void ReopenHome();
/// The same, unless a highlights screen, a post's menu or one of `others` stands in for it.
void ReopenHomeIfUncovered(const QStringList& others = {});

}  // namespace MapNavigation
