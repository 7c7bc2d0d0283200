#pragma once

#include "core/data/wall_data.h"
#include "core/map/i_wrld_map_controller.h"
#include "core/rest/request.h"
#include "core/screens/ui_system.h"
#include "engine/input/pointer.h"
#include "engine/widgets/label.h"

/// Names the city in a banner when the map has come to another one.
class LocationAnnouncement : public Component {
  Q_OBJECT
  FIELD(PathItemAsset*, getWallDataRequest)
  /// The small banner, which unfolds to its implicit width.
  FIELD(QQuickItem*, lowLocationInfoBody)
  FIELD(Label*, lowLocationInfoText)
  FIELD(QQuickItem*, highLocationInfoBody)
  FIELD(Label*, highLocationInfoText)

 protected:
  void OnStarted() override;

 private:
  void OnCredentialsReceived();
  void OnMapMove(double kilometres);
  bool WatchesTouches() const;
  void OnTouchMove(const PointerEvent& touch);
  void OnTouchUp();

  void AwaitInaction();
  Task RequestPositionAddress();
  void AnnounceLocation();
  Task AnnounceLowLocation(QString city);
  Task AnnounceHighLocation(QString city, QString country);

  Inject<IUISystem> uiSystem;
  Inject<IWrldMapController> wrldMapController;
  /// Where the last far move ended.
  LatLongAltitude lastLocation;
  Ref<SimpleWallData> lastWallData;
  bool hasCredentials = false;
  RequestHandle lastRequest;
  Routine inactionWait;
  Routine lowAnnouncement;
  Routine highAnnouncement;
};
