/*
 * Creates the worker pool on first use, whichever thread asks first.
 */
#include "engine/async/background.h"

Q_GLOBAL_STATIC(QThreadPool, workers)

QThreadPool& Workers() { return *workers; }
