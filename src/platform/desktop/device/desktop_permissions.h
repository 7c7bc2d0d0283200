#pragma once

#include "platform/permissions.h"

/// A desktop asks no questions: whatever the computer has, the app may use.
class DesktopPermissions : public IPermissions {
 public:
  PermissionState Check(Permission) const override { return PermissionState::Granted; }
  PermissionState Request(Permission permission) override { return Check(permission); }
};
