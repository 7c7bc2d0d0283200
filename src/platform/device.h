#pragma once

#include <QString>

/// The device and the system around the app.
class IDevice {
 public:
  virtual ~IDevice() = default;

  /// Stable for this installation. It is the key to the guest account, so it is as private as a password.
  virtual QString DeviceId() const = 0;
  /// False only when the system knows that the server cannot be reached.
  virtual bool HasNetwork() const = 0;
  virtual QString ClipboardText() const = 0;
  virtual void SetClipboardText(const QString& text) = 0;
  /// Opens an http, https or mailto address outside the app; any other kind is logged and dropped.
  virtual void OpenUrl(const QString& url) = 0;
  virtual void Quit() = 0;
};
