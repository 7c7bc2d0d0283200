/*
 * Routes Qt's messages through one handler that stores each line and turns unexpected warnings
 * into test failures. Messages can come from several threads, so the lines and the allowed texts
 * are guarded by the mutex.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr int LINES_SHOWN_ON_FAILURE = 15;

/// What Qt says about a machine without a screen or sound.
const QStringList HARMLESS{"XDG_RUNTIME_DIR", "PulseAudio",    "pa_context", "This plugin does not support",
                           "audio device",    "No RHI backend"};

// Qt's handler is a plain function without an object, so it finds the watch here; there is room
// for one at a time.
LogWatch* active = nullptr;

}  // namespace

LogWatch::LogWatch() : allowed(HARMLESS) {
  // Set before the handler is installed, because Handle uses it unchecked. The destructor undoes
  // the two in reverse.
  active = this;
  previous = qInstallMessageHandler(Handle);
}

LogWatch::~LogWatch() {
  qInstallMessageHandler(previous);
  active = nullptr;
  if (!testing::Test::HasFailure()) return;
  // With 40 lines this starts at 25; with fewer than 15 the maximum keeps the start at 0.
  const auto last = lines.mid(std::max<qsizetype>(0, lines.size() - LINES_SHOWN_ON_FAILURE));
  std::cerr << "The end of the log:\n  " << last.join("\n  ").toStdString() << '\n';
}

void LogWatch::Allow(const QString& text) {
  const QMutexLocker lock(&mutex);
  allowed << text;
}

bool LogWatch::Contains(const QString& text) const {
  const QMutexLocker lock(&mutex);
  return !lines.filter(text).empty();
}

void LogWatch::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const QMutexLocker lock(&active->mutex);
  active->lines << text;
  if (qEnvironmentVariableIsSet("TIRVO_TEST_LOG")) std::cerr << text.toStdString() << '\n';
  // The line is stored before this filter, so Contains also finds debug output and allowed
  // warnings.
  if (type == QtDebugMsg || type == QtInfoMsg || qstrcmp(context.category, "tirvo") == 0) return;
  const auto& allowed = active->allowed;
  if (std::any_of(allowed.begin(), allowed.end(), [&](const QString& part) { return text.contains(part); })) return;
  ADD_FAILURE() << context.category << ": " << text.toStdString();
}
