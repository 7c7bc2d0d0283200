#pragma once

#include "support/fakes/fake_device.h"
#include "support/fakes/fake_notifications.h"
#include "support/fakes/fake_user_input.h"

class Container;

/// The services that a test sets and inspects in place of the user and the device. HTTP, web pages, preferences,
/// secrets, links, phone numbers and live video stay real.
struct FakePlatform {
  /// Call after `DesktopPlatform::BindTo`. The device keeps its id, and its position from the settings, unless the
  /// test has set others.
  void BindTo(Container& container);

  /// The user follows a link, in its long or its plain form.
  void OpenLink(const QString& link) const;

  /// Leaves the push services real, so that the development server's pushes arrive.
  bool realPush = false;

  FakePermissions permissions;
  FakeLocation location;
  /// Takes the place of `location` when set.
  std::unique_ptr<ILocationService> otherLocation;
  FakeDevice device;
  FakeDisplay display;
  FakeReports reports;
  FakePush push;
  FakeLocalNotifications notifications;
  FakeGallery gallery;
  FakeCamera camera;
  FakeShareSheet share;
  FakeAddressBook addressBook;
  FakeGoogleSignIn google;
  FakeAppleSignIn apple;
};
