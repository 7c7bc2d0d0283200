/*
 * Stores the record under its own key, unsealed and flushed at once.
 */
#include "core/storage/app_data.h"

void AppData::Save() const { LocalStorage::Save(*this); }
