/*
 * Collects type registrations until an engine runs them, each once.
 */
#include "engine/scene/fields.h"

namespace {
std::vector<void (*)()>& Queue() {
  // Local to the function, so it exists whichever source file's static initialiser adds first.
  static std::vector<void (*)()> queue;
  return queue;
}
}  // namespace

bool AddQmlType(void (*registration)()) {
  Queue().push_back(registration);
  return true;
}

void RegisterQmlTypes() {
  for (const auto registration : std::exchange(Queue(), {})) registration();
}
