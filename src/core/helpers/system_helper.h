#pragma once

#include <QString>
#include <optional>

#include "engine/scene/container.h"
#include "platform/device.h"

/// What the server is told about the device when it registers for pushes.
namespace SystemHelper {

inline QString GetPlatform() { return "Android"; }
inline QString GetDeviceId() { return Inject<IDevice>()->DeviceId(); }
inline std::optional<QString> GetIOSVersion() { return std::nullopt; }

}  // namespace SystemHelper
