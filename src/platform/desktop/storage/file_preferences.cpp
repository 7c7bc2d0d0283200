/*
 * Loads a JSON object into memory and writes it back on Save or destruction, if it has changed.
 */
#include "platform/desktop/storage/file_preferences.h"

#include <QFile>
#include <QJsonDocument>

#include "engine/base/log.h"
#include "platform/files.h"

FilePreferences::FilePreferences(QString filePath) : path(std::move(filePath)) {
  const auto content = Files::Read(path);
  if (!content) return;
  const auto document = QJsonDocument::fromJson(*content);
  if (document.isObject()) {
    values = stored = document.object();
    return;
  }
  const QString keptAs = path + ".damaged";
  Log::Warning("The preferences are damaged and start afresh; the old file is kept as " + keptAs);
  // QFile::rename does not overwrite, so an earlier kept copy has to go first.
  QFile::remove(keptAs);
  QFile::rename(path, keptAs);
}

FilePreferences::~FilePreferences() { Save(); }

QString FilePreferences::GetString(const QString& key, const QString& fallback) const {
  return values.value(key).toString(fallback);
}

int FilePreferences::GetInt(const QString& key, int fallback) const { return values.value(key).toInt(fallback); }

bool FilePreferences::Save() {
  if (values == stored) return true;
  if (!Files::Write(path, QJsonDocument(values).toJson())) return false;
  // Updated only after a successful write, so a failed save is tried again next time.
  stored = values;
  return true;
}
