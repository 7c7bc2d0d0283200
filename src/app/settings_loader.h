#pragma once

#include <QStringList>
#include <variant>

#include "platform/settings.h"

/// What to print in place of starting the app: help or the version with code 0, otherwise what is wrong, in one line.
struct EarlyExit {
  QString text;
  int code = 0;
};

/// Builds the settings from the built-in ones, the user's settings file and the command line.
class SettingsLoader {
 public:
  /// `arguments` begin with the program's name.
  static std::variant<Settings, EarlyExit> Load(const QStringList& arguments, const QString& userFile = UserFile());
  /// The built-in settings alone, with everything that the app writes below `dataDir`.
  static Settings Defaults(const QString& dataDir);
  static QString UserFile();
};
