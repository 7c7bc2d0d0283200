/*
 * Moves the texts of records to and from the preferences, passing sealed ones through ISecrets in
 * both directions.
 */
#include "core/storage/local_storage.h"

#include "engine/scene/container.h"
#include "platform/preferences.h"
#include "platform/secrets.h"

std::optional<QString> LocalStorage::ReadText(const QString& key, bool sealed) {
  const QString text = Inject<IPreferences>()->GetString(key);
  // An empty stored text counts as absent, so Open is not called with one.
  if (text.isEmpty()) return std::nullopt;
  return sealed ? Inject<ISecrets>()->Open(text) : text;
}

void LocalStorage::SaveText(const QString& key, const QString& text, bool sealed, bool flush) {
  const Inject<IPreferences> preferences;
  preferences->SetString(key, sealed ? Inject<ISecrets>()->Seal(text) : text);
  if (flush) preferences->Save();
}

void LocalStorage::ClearFor(const QString& key) { Inject<IPreferences>()->DeleteKey(key); }
