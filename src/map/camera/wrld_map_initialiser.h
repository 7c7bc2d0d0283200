#pragma once

#include "map/kit/map_view.h"

/// Opens the map where the user left it, and stores where that is.
class WrldMapInitialiser : public Component {
  Q_OBJECT
  FIELD(MapView*, map)

 protected:
  void OnCreated() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { SaveUserSettings(); }

 private:
  Task ShowMap();
  void SaveUserSettings() const;

  /// As stored when the app started.
  LatLong storedPosition;
  Routine showing;
};
