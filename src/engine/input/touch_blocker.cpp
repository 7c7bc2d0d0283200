/*
 * Holds the `QML_TYPE` line of TouchBlocker and its moc code.
 */
#include "engine/input/touch_blocker.h"

QML_TYPE(TouchBlocker)
#include "moc_touch_blocker.cpp"
