#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/objects.h"

/// An object's own handlers of one kind, as far as they take events now.
template <class Handler>
List<Handler*> HandlersOf(QQuickItem* item) {
  if (!item || !item->isVisible() || !item->isEnabled()) return {};
  auto handlers = Objects::GetComponents<Handler>(item);
  handlers.RemoveIf([](Handler* handler) { return !dynamic_cast<Behaviour&>(*handler).AreHooksEnabled(); });
  return handlers;
}

template <class Handlers, class Method>
void SendToHandlers(const Handlers& handlers, Method method, const PointerEvent& event) {
  for (const auto& handler : handlers) {
    if (handler) Guarded([&] { (*handler.*method)(event); });
  }
}
