#pragma once

#include <QString>
#include <variant>

#include "engine/async/task.h"
#include "engine/base/event.h"

/// The value of a promise that only tells that something is done.
struct Done {};

/// A value or the reason why there is none. Reading the wrong one throws.
template <class T, class E = QString>
class Result {
 public:
  static Result Success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
  static Result Failure(E error) { return Result(std::in_place_index<1>, std::move(error)); }

  explicit operator bool() const { return content.index() == 0; }
  const T& operator*() const { return std::get<0>(content); }
  /// Reaches through a record handle, so that `reply->name` reads the record's field.
  decltype(auto) operator->() const {
    if constexpr (requires(const T& value) { value.operator->(); }) {
      return **this;
    } else {
      return &**this;
    }
  }
  T ValueOr(T fallback = {}) const { return *this ? **this : std::move(fallback); }
  const E& Error() const { return std::get<1>(content); }

 private:
  Result(auto index, auto value) : content(index, std::move(value)) {}

  std::variant<T, E> content;
};

/// A one-shot result; copies share it. `co_await` gives the `Result`, and a continuation attached late runs at once.
template <class T = Done, class E = QString>
class Promise {
 public:
  using Outcome = Result<T, E>;

  void Resolve(T value = {}) const { Settle(Outcome::Success(std::move(value))); }
  void Reject(E error) const { Settle(Outcome::Failure(std::move(error))); }
  /// Only the first outcome counts.
  void Settle(Outcome outcome) const {
    const auto keep = state;
    if (keep->outcome) return;
    keep->outcome = std::move(outcome);
    RequestFrame();
    for (const auto& continuation : std::exchange(keep->continuations, {})) Guarded(continuation, *keep->outcome);
  }
  bool IsSettled() const { return state->outcome.has_value(); }

  /// Calls `continuation` with the outcome, unless `owner` is destroyed first.
  const Promise& Then(const QObject* owner, std::function<void(const Outcome&)> continuation) const {
    return Always([owner = QPointer<const QObject>(owner), continuation](const Outcome& outcome) {
      if (owner) continuation(outcome);
    });
  }
  /// The same without an owner, for a continuation that holds only values and weak references.
  const Promise& Always(std::function<void(const Outcome&)> continuation) const {
    if (state->outcome) {
      Guarded(continuation, *state->outcome);
    } else {
      state->continuations.push_back(std::move(continuation));
    }
    return *this;
  }

  bool await_ready() const { return IsSettled(); }
  void await_suspend(Resumer resumer) const {
    Always([resumer](const Outcome&) { resumer(); });
  }
  Outcome await_resume() const { return *state->outcome; }

 private:
  struct State {
    std::optional<Outcome> outcome;
    std::vector<std::function<void(const Outcome&)>> continuations;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};
