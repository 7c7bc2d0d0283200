#pragma once

#include "engine/base/event.h"
#include "platform/desktop/diagnostics/journal.h"

/// While it lives, copies Qt's messages to a file before they go on to the handler that was there before.
class LogFile {
 public:
  explicit LogFile(const QString& path);
  ~LogFile();

  /// An exception that ended a handler on the main thread.
  Event<QString> onException;

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  Journal journal;
};
