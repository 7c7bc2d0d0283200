#pragma once

#include <future>

/// Starts reading the list of the system's fonts on a thread of its own: it takes Qt and fontconfig about ten
/// milliseconds, in which QML can start. Call it before anything asks for a font; the first text waits for the list.
std::future<void> ReadSystemFonts();
