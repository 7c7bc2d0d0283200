/*
 * Returns the stored key, or makes, seals and saves one when none can be opened.
 */
#include "platform/desktop/storage/device_keys.h"

#include <QUuid>

QString DeviceKeys::Get(const QString& name) {
  if (const auto stored = secrets.Open(store.GetString(name))) return *stored;
  const QString key = QUuid::createUuid().toString(QUuid::Id128);
  store.SetString(name, secrets.Seal(key));
  store.Save();
  return key;
}
