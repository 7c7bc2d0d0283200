#pragma once

#include "core/map/i_location_system.h"
#include "core/profile/i_user_profile.h"
#include "engine/widgets/label.h"
#include "map/pins/dynamic_location_pin.h"

/// The user's picture at the device's position. It reports every fix to the server, and a tap offers the camera.
class UserLocationPin : public DynamicLocationPin {
  Q_OBJECT
  FIELD(Label*, noticeText)
  FIELD(QQuickItem*, noticeObj)
  FIELD(QQuickItem*, cameraObj)
  FIELD(QString, noLocationImage)
  /// The accuracy ring, and the pulse inside it.
  FIELD(QQuickItem*, locationRadiusObj)
  FIELD(QQuickItem*, locationPulseTr)

 public:
  static constexpr auto YouAreHere = "You are here";
  static constexpr auto CantDetectLocation = "Can't detect your location";
  static constexpr double UPDATE_LOCATION_INTERVAL = 60;

  /// Called with every refresh of the pins.
  void Refresh();
  void ShowLocationRadius(bool show);
  Q_INVOKABLE void OnPressPin();
  Q_INVOKABLE void OnPressCamera();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;

 private:
  void Initialize();
  Task UpdateUserLocationRoutine();
  void OnGetLocationHandler(bool success, const QString& error);
  void ShowNotice(bool value);
  Task ScalePulseAnimation();

  Inject<ILocationSystem> locationSystem;
  Inject<IUserProfile> userProfile;
  bool hasLocation = false;
  bool showToggle = false;
  bool showPulse = false;
  Routine pulsing;
};
