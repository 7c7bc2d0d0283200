/*
 * Looks services up by type and identifier, and drops them all on Clear.
 */
#include "engine/scene/container.h"

#include "engine/engine.h"

Container& Container::Current() { return Engine::Current().Services(); }

void Container::Clear() {
  // The map is already empty while the old instances are destroyed, so a destructor that reaches
  // for it finds a valid one.
  std::exchange(singles, {});
  bindings.clear();
}

void* Container::Find(std::type_index type, const QString& id) const {
  const auto found = bindings.find({type, id});
  return found == bindings.end() ? nullptr : found->second;
}
