/*
 * Implements `IDevice` with Qt's desktop services and takes the device's id from the stored keys.
 */
#pragma once

#include "platform/desktop/storage/device_keys.h"
#include "platform/device.h"

/// The computer, through Qt.
class DesktopDevice : public IDevice {
 public:
  DesktopDevice(const QString& serverUrl, DeviceKeys& keys);

  QString DeviceId() const override { return keys.Get("deviceId"); }
  bool HasNetwork() const override;
  QString ClipboardText() const override;
  void SetClipboardText(const QString& text) override;
  void OpenUrl(const QString& url) override;
  void Quit() override;

 private:
  bool serverIsLocal;
  // Held by reference, so the keys must outlive this object.
  DeviceKeys& keys;
};
