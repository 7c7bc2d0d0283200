#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/// Whole-file reading and writing.
struct Files {
  /// None when the file is absent or unreadable.
  static std::optional<QByteArray> Read(const QString& path);
  /// Replaces the file in one step, creating its folder; only the user can read the result. A failure is logged and
  /// leaves what was there.
  static bool Write(const QString& path, const QByteArray& content);
};
