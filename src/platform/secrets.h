#pragma once

#include <QString>
#include <optional>

/// Keeps tokens and passwords unreadable at rest.
class ISecrets {
 public:
  virtual ~ISecrets() = default;

  /// A text that is safe to store in the preferences or a file, and that only this installation can open.
  virtual QString Seal(const QString& secret) const = 0;
  /// None when `sealed` was altered, or was not sealed here.
  virtual std::optional<QString> Open(const QString& sealed) const = 0;
};
