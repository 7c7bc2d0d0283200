/*
 * Stands in for the device with plain fields: a test sets them to choose what the app is told, and
 * reads them to see what the app did. The overrides answer straight from those fields, with no
 * timers or signals of their own, so a changed field shows at the app's next query. Recorded calls
 * pile up in order and are not cleared here.
 */
#pragma once

#include <QMap>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/geo_point.h"
#include "platform/location_service.h"
#include "platform/permissions.h"
#include "platform/reports.h"

/// Everything is granted unless `states` says otherwise.
struct FakePermissions : IPermissions {
  PermissionState Check(Permission permission) const override {
    return states.value(permission, PermissionState::Granted);
  }
  PermissionState Request(Permission permission) override {
    requested.push_back(permission);
    // Asking changes nothing in `states`: a denied permission stays denied until the test edits
    // the map, and the request is recorded either way.
    return Check(permission);
  }

  QMap<Permission, PermissionState> states;
  std::vector<Permission> requested;
};

/// Gives `position` as soon as it is started, or fails when there is none.
struct FakeLocation : ILocationService {
  bool EnabledByUser() const override { return enabled; }
  LocationServiceStatus Status() const override {
    using enum LocationServiceStatus;
    // The order matters: a stopped service reports Stopped even with a position set, and
    // `searching` hides both success and failure. Started, not searching and without a position
    // gives Failed.
    if (!started) return Stopped;
    if (searching) return Initializing;
    return position ? Running : Failed;
  }
  LocationFix LastFix() const override {
    // Looks at `position` alone, so a fix is given even while the service is stopped or searching.
    return position ? LocationFix{position->latitude, position->longitude} : LocationFix();
  }
  // With `enabled` false a start has no effect and the status remains Stopped, not Failed.
  void Start() override { started = enabled; }
  void Stop() override { started = false; }

  std::optional<GeoPoint> position;
  bool enabled = true;
  /// Holds the service in `Initializing`.
  bool searching = false;
  bool started = false;
};

/// Records what would leave the app.
struct FakeDevice : IDevice {
  QString DeviceId() const override { return id; }
  bool HasNetwork() const override { return hasNetwork; }
  QString ClipboardText() const override { return clipboard; }
  void SetClipboardText(const QString& text) override { clipboard = text; }
  void OpenUrl(const QString& url) override { openedUrls << url; }
  void Quit() override { quit = true; }

  QString id;
  bool hasNetwork = true;
  QString clipboard;
  QStringList openedUrls;
  bool quit = false;
};

/// Open the keyboard with `keyboardHeight.Set(pixels)`.
struct FakeDisplay : IDisplay {
  bool IsLandscape() const override { return landscape; }
  bool HasNotch() const override { return notch; }
  // Hiding goes through the same value that a test sets to open the keyboard.
  void HideKeyboard() override { keyboardHeight.Set(0); }

  bool landscape = false;
  bool notch = false;
};

/// Records analytics events and reported failures.
struct FakeReports : IAnalytics, ICrashReporter {
  struct Entry {
    QString name;
    QMap<QString, QString> parameters;
  };

  void LogEvent(const QString& name, const QMap<QString, QString>& parameters) override {
    events.push_back({name, parameters});
  }
  void Report(const QString& failure) override { failures << failure; }

  std::vector<Entry> events;
  QStringList failures;
};
