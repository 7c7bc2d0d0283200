/*
 * Answers for the computer through Qt's own services: whether there is a network, what the
 * clipboard holds, opening an address and quitting.
 */
#include "platform/desktop/device/desktop_device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QUrl>

#include "engine/base/log.h"

// The settings allow plain http only on this computer.
DesktopDevice::DesktopDevice(const QString& serverUrl, DeviceKeys& keys)
    : serverIsLocal(QUrl(serverUrl).scheme() == "http"), keys(keys) {}

bool DesktopDevice::HasNetwork() const {
  // A server on this computer needs no network. Without a backend that can tell reachability the
  // answer is also yes. The load comes first because `instance()` is null until a backend is
  // loaded.
  if (serverIsLocal || !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return true;
  return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QString DesktopDevice::ClipboardText() const { return QGuiApplication::clipboard()->text(); }

void DesktopDevice::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void DesktopDevice::OpenUrl(const QString& url) {
  const QUrl address(url);
  if (!address.isValid() || !QStringList{"http", "https", "mailto"}.contains(address.scheme())) {
    return Log::Warning("Only web and mail addresses are opened");
  }
  if (!QDesktopServices::openUrl(address)) Log::Warning("No program could open the address");
}

// Queued, so the caller finishes its work before the event loop handles the quit.
void DesktopDevice::Quit() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }
