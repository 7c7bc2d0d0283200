#pragma once

#include <QTemporaryDir>

#include "platform/desktop/notifications/banner.h"
#include "platform/desktop/storage/device_keys.h"
#include "platform/desktop/storage/sodium_secrets.h"

/// What the push service needs of the device: the keys that seal its own, and the banner for campaigns.
struct PushDevice {
  QTemporaryDir folder;
  SodiumSecrets secrets{folder.filePath("key")};
  DeviceKeys keys{folder.filePath("device"), secrets};
  Banner banner;
};
