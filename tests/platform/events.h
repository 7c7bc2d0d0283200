#pragma once

#include <QTest>

/// Runs the event loop until `done` holds, for at most a few seconds of real time.
template <class Condition>
[[nodiscard]] bool Eventually(Condition done) {
  return QTest::qWaitFor([&] { return static_cast<bool>(done()); }, 15'000);
}

/// The outcome of a promise, once it has one.
template <class Promise>
auto OutcomeOf(const Promise& promise) {
  if (!Eventually([&] { return promise.IsSettled(); })) throw std::runtime_error("The promise never settled");
  return promise.await_resume();
}
