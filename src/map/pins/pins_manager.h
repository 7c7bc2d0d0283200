#pragma once

#include "core/events/event_table.h"
#include "core/map/i_pins_manager.h"
#include "core/map/wrld_map_helper.h"
#include "core/rest/request.h"
#include "map/pins/pins_community_controller.h"
#include "map/pins/user_location_pin.h"
#include "map/pins/wall_pin_pool.h"

/// Fetches the walls in view, keeps the pin layers in step with the zoom, and opens what a tapped pin stands for.
class PinsManager : public Component, public IPinsManager, public ICustomEventListener {
  Q_OBJECT
  FIELD(MapView*, map)
  FIELD(PathItemAsset*, getPinsRequest)
  FIELD(WallPinPool*, pool)
  FIELD(PinsCommunityController*, pinsCommunityController)
  FIELD(QQmlComponent*, userLocationPinTemplate)
  /// Holds the pool's two layers and the overlay, which fade each by itself.
  FIELD(QQuickItem*, pinsRoot)
  FIELD(QQuickItem*, overlayPinsRoot)
  FIELD(QQuickItem*, tempPinsRoot)

 public:
  PinsManager();
  void RefreshWallPins(bool readBounds) override;
  void SetAreaBounds() override { corners = WrldMapHelper::GetCornerValues(); }
  void ShowPins(bool show) override { Objects::SetActive(pinsRoot, show); }
  void ShowUserLocationRadius(bool show) override;
  void ShowPinAtLocation(LatLong location, Ref<WallData> wallData) override;
  const List<Ref<WallData>>& WallPinsData() const override { return wallPinsData; }

  /// Hears the pins.
  void OnEvent(QObject* sender, const QString& evName, const Arg& args) override {
    events.Handle(sender, evName, args);
  }

 protected:
  void OnStarted() override;

 private:
  void OnCredentialsReceived();
  Task FollowZoom(QQuickItem* layer, bool (*isVisibleZoom)());
  Task SendGetPinsRequest(bool landmarksOnly);
  void OpenWall(const PinEventArgs& tap) const;
  void PlaceTemporaryPin() const;

  List<Ref<WallData>> wallPinsData;
  WrldMapHelper::CornerValues corners;
  RequestHandle pinsRequest;
  bool isGuest = false;
  UserLocationPin* userLocationPin = nullptr;
  WallActivityPin* temporaryPin = nullptr;
  LatLong temporaryPinPosition;
  EventTable events;
};
