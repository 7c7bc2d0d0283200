#pragma once

enum class Permission { Location, Notifications, Camera, Microphone, Contacts, Gallery };

/// `AskAgain` lasts only while the system's dialog is open; after a refusal the state is `Denied`.
enum class PermissionState { Denied, Granted, AskAgain };

/// What the user allows the app to use.
class IPermissions {
 public:
  virtual ~IPermissions() = default;

  virtual PermissionState Check(Permission permission) const = 0;
  /// Opens the system's dialog if there is something to ask, and returns the state without waiting for the user.
  virtual PermissionState Request(Permission permission) = 0;

  bool IsGranted(Permission permission) const { return Check(permission) == PermissionState::Granted; }
};
