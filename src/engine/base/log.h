#pragma once

#include <QString>
#include <exception>
#include <utility>

/// The app's diagnostics. They go to Qt's message handler under the category "tirvo".
namespace Log {
void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
/// An exception that ended a handler, under the category "tirvo.exception"; the crash reporter picks it up there.
void Exception(const std::exception_ptr& exception);
}  // namespace Log

/// Runs feature code on behalf of the engine: an exception is logged and ends only that call.
template <class Function, class... Arguments>
void Guarded(Function&& function, Arguments&&... arguments) noexcept {
  try {
    std::forward<Function>(function)(std::forward<Arguments>(arguments)...);
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

/// Throws for a programming error.
[[noreturn]] void Fail(const QString& message);
