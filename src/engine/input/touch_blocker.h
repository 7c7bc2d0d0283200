#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// An area that keeps the pointer from what lies under it; handlers on its ancestors still get their events.
class TouchBlocker : public Widget, public IPointerTarget {
  Q_OBJECT
};
