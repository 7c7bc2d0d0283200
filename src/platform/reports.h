#pragma once

#include <QMap>
#include <QString>

/// Takes named events for the developers' statistics.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void LogEvent(const QString& name, const QMap<QString, QString>& parameters) = 0;
};

/// Takes failures that the app survived. It picks up what `Log::Exception` logs by itself.
class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;

  virtual void Report(const QString& failure) = 0;
};
