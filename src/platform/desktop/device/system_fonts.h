#pragma once

#include <future>

/// Starts reading the list of the system's fonts on a thread of its own. The first text waits for that list, which
/// takes Qt and fontconfig about ten milliseconds, and QML can start meanwhile. Call it before anything else asks
/// for a font.
std::future<void> ReadSystemFonts();
