/*
 * Joins type name and version, so a changed version gives a new name.
 */
#include "core/data/user_data.h"

#include "engine/text/format.h"

QString CalloutItem::ToString() const { return EnumName(calloutType) + ToText(version); }
