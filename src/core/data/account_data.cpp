/*
 * Turns the credentials into JSON text from their record's fields.
 */
#include "core/data/account_data.h"

#include "engine/json/json.h"

QString CredentialsData::ToString() const { return Json::Write(*this); }
