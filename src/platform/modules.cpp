/*
 * Finds functions by name in libraries that lie beside the program.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QLibrary>

#include "engine/base/log.h"

void* ModuleFunction(const char* module, const char* function) {
  // Destroying a `QLibrary` does not unload it, so the pointer outlives `library`.
  QLibrary library(QCoreApplication::applicationDirPath() + "/" + module);
  void* found = reinterpret_cast<void*>(library.resolve(function));
  if (!found) Fail(QString("The module %1 cannot be loaded: %2").arg(module, library.errorString()));
  return found;
}
