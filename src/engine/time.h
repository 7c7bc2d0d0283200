#pragma once

#include <QDateTime>

/// The engine's clock, which tests step by hand.
namespace Time {
constexpr double FIXED_STEP = 0.02;

/// The duration of the current frame in seconds.
double Delta();
/// Seconds since the engine started.
double Elapsed();
qint64 Frame();
/// The date and time in UTC. Always use this in place of `QDateTime::currentDateTime`.
QDateTime Now();
}  // namespace Time
