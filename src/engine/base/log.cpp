/*
 * Logs under two Qt categories and throws the errors that `Guarded` catches and hands back here.
 */
#include "engine/base/log.h"

#include <QLoggingCategory>
#include <stdexcept>

namespace {
Q_LOGGING_CATEGORY(appLog, "tirvo")
Q_LOGGING_CATEGORY(exceptionLog, "tirvo.exception")
}  // namespace

void Log::Info(const QString& text) { qCInfo(appLog).noquote() << text; }

void Log::Warning(const QString& text) { qCWarning(appLog).noquote() << text; }

void Log::Error(const QString& text) { qCCritical(appLog).noquote() << text; }

void Log::Exception(const std::exception_ptr& exception) {
  try {
    // Rethrowing gives access to the held exception's type; the pointer must not be null.
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    qCCritical(exceptionLog).noquote() << QString::fromUtf8(error.what());
  } catch (...) {
    qCCritical(exceptionLog) << "Unknown exception";
  }
}

// Derives from `std::exception`, so `Log::Exception` can log the message.
void Fail(const QString& message) { throw std::logic_error(message.toStdString()); }
