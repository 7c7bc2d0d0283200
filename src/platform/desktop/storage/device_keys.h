#pragma once

#include "platform/desktop/storage/file_preferences.h"
#include "platform/secrets.h"

/// The random keys by which this installation is known, sealed in a file of their own so that they outlast the
/// app's preferences.
class DeviceKeys {
 public:
  DeviceKeys(const QString& path, const ISecrets& secrets) : store(path), secrets(secrets) {}

  /// The key of that name, 32 hex digits, made on first use.
  QString Get(const QString& name);

 private:
  FilePreferences store;
  const ISecrets& secrets;
};
