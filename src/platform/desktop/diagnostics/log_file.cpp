/*
 * Sends Qt's messages through one handler for the whole process into a log file, then on to the
 * handler that was there before. The first open log installs the handler and the last to close
 * puts the old one back. `openLogs` holds that shared state, under its mutex because messages come
 * from any thread.
 */
#include "platform/desktop/diagnostics/log_file.h"

#include <QCoreApplication>
#include <QThread>
#include <mutex>

namespace {

/// Qt's handler is a plain function for the whole process, so it can find the open logs only here.
struct OpenLogs {
  // Recursive, because a listener of `onException` may log a message itself, which enters `Handle`
  // again on the same thread.
  std::recursive_mutex mutex;
  std::vector<LogFile*> logs;
  QtMessageHandler next = nullptr;
} openLogs;

const char* NameOf(QtMsgType type) {
  switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    default: return "error";
  }
}

bool OnMainThread() { return qApp && QThread::currentThread() == qApp->thread(); }

}  // namespace

LogFile::LogFile(const QString& path) : journal(path) {
  const std::scoped_lock lock(openLogs.mutex);
  if (openLogs.logs.empty()) openLogs.next = qInstallMessageHandler(&LogFile::Handle);
  openLogs.logs.push_back(this);
}

LogFile::~LogFile() {
  const std::scoped_lock lock(openLogs.mutex);
  std::erase(openLogs.logs, this);
  if (openLogs.logs.empty()) qInstallMessageHandler(openLogs.next);
}

void LogFile::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::scoped_lock lock(openLogs.mutex);
  const QLatin1String category(context.category);
  if (!openLogs.logs.empty()) {
    // With several logs open, the newest alone gets the message.
    LogFile* log = openLogs.logs.back();
    log->journal.Append(QString("%1 %2: %3").arg(NameOf(type), category, text));
    if (category == QLatin1String("tirvo.exception") && OnMainThread()) log->onException.Raise(text);
  }
  if (openLogs.next) openLogs.next(type, context, text);
}
