#pragma once

#include <QRandomGenerator>
#include <chrono>

/// The waits between tries to reach a peer: each twice the one before, up to `longest`, and longer by up to a half at
/// random, so that clients turned away together do not all come back together. `Reset` after a success.
class Backoff {
 public:
  using Duration = std::chrono::milliseconds;

  Backoff(Duration first, Duration longest) : first(first), longest(longest), step(first) {}

  Duration Next() {
    const Duration wait = step + Duration(QRandomGenerator::global()->bounded(qint64(step.count() / 2 + 1)));
    step = std::min(2 * step, longest);
    return wait;
  }
  void Reset() { step = first; }

 private:
  Duration first;
  Duration longest;
  Duration step;
};
