#pragma once

#include <QImage>

#include "engine/async/task.h"

/// Waits for the end of the frame and gives a picture of the whole window.
Async<QImage> CaptureScreen();
