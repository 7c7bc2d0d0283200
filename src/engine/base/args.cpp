/*
 * Gives types readable names and throws when a screen was opened with the wrong record.
 */
#include "engine/base/args.h"

#include <cxxabi.h>

#include <memory>

#include "engine/base/log.h"

QString TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, so `free` releases it; on failure the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return QString::fromUtf8(status == 0 ? name.get() : type.name());
}

void Args::FailOpened(const char* screen, const QString& given) {
  Fail(QString("The screen \"%1\" was opened with %2, not with its own record").arg(screen, given));
}
