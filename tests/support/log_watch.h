#pragma once

#include <QMutex>
#include <QStringList>

/// While it lives, collects the log and fails the test on a warning of QML or Qt and on an exception in a handler.
/// Set TIRVO_TEST_LOG=1 to see the log as it is written; a failed test prints its end.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  /// Lets warnings and exceptions that contain `text` pass.
  void Allow(const QString& text);
  bool Contains(const QString& text) const;

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  mutable QMutex mutex;
  QStringList lines;
  QStringList allowed;
  QtMessageHandler previous;
};
