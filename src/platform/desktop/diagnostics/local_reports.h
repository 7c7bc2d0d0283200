#pragma once

#include <QObject>

#include "platform/desktop/diagnostics/log_file.h"
#include "platform/reports.h"

/// Keeps analytics events and failure reports in a file on this computer; nothing is sent anywhere.
class LocalReports : public QObject, public IAnalytics, public ICrashReporter {
 public:
  LocalReports(const QString& path, LogFile& log) : journal(path) {
    log.onException.Subscribe(this, &LocalReports::Report);
  }

  void LogEvent(const QString& name, const QMap<QString, QString>& parameters) override {
    QString line = "event " + name;
    for (const auto& [key, value] : parameters.asKeyValueRange()) line += QString("\n%1: %2").arg(key, value);
    journal.Append(line);
  }
  void Report(const QString& failure) override { journal.Append("failure " + failure); }

 private:
  Journal journal;
};
