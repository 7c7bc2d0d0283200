/*
 * Throws through `Fail`, with the type's name left as `type.name()` gives it.
 */
#include "engine/base/ref.h"

#include "engine/base/log.h"

void FailEmpty(const std::type_info& type) { Fail(QString("Read of an empty reference: %1").arg(type.name())); }
