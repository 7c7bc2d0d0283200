#pragma once

#include <QtGlobal>
#include <ctime>
#include <iostream>

/// The measure of a program at rest, which both sides of the comparison take alike.
namespace Idle {

/// From the first frame on, so that what the start left behind has ended.
constexpr double REST_SECONDS = 8;

/// The seconds to measure, which TIRVO_BENCH_IDLE gives; 0 where it is not set.
inline double Seconds() { return qEnvironmentVariable("TIRVO_BENCH_IDLE").toDouble(); }

inline void Report(std::clock_t start, double seconds) {
  std::cout << "idle_cpu_percent=" << 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds
            << std::endl;
}

}  // namespace Idle
