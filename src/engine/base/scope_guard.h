#pragma once

#include <functional>
#include <utility>

#include "engine/base/log.h"

/// Runs a function when it goes out of scope, so also when the task that holds it is ended in mid-wait.
class [[nodiscard]] ScopeGuard {
 public:
  ScopeGuard() = default;
  explicit ScopeGuard(std::function<void()> onExit) : onExit(std::move(onExit)) {}
  ScopeGuard(ScopeGuard&& other) noexcept : onExit(std::exchange(other.onExit, nullptr)) {}
  ScopeGuard& operator=(ScopeGuard other) noexcept {
    std::swap(onExit, other.onExit);
    return *this;
  }
  ~ScopeGuard() { Release(); }

  /// Runs the function now instead.
  void Release() {
    if (const auto function = std::exchange(onExit, nullptr)) Guarded(function);
  }
  explicit operator bool() const { return onExit != nullptr; }

 private:
  std::function<void()> onExit;
};
