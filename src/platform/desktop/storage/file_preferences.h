/*
 * Setters change the values in memory, so the getters see a change at once, while the file waits
 * for `Save`.
 */
#pragma once

#include <QJsonObject>

#include "platform/preferences.h"

/// Preferences in one JSON file, which is only ever replaced whole.
class FilePreferences : public IPreferences {
 public:
  explicit FilePreferences(QString path);
  ~FilePreferences() override;

  // True for a value of any type, so a key that holds a text is present here though `GetInt` gives
  // its fallback.
  bool HasKey(const QString& key) const override { return values.contains(key); }
  QString GetString(const QString& key, const QString& fallback = {}) const override;
  int GetInt(const QString& key, int fallback = 0) const override;
  void SetString(const QString& key, const QString& value) override { values.insert(key, value); }
  void SetInt(const QString& key, int value) override { values.insert(key, value); }
  void DeleteKey(const QString& key) override { values.remove(key); }
  void DeleteAll() override { values = {}; }
  bool Save() final;

 private:
  QString path;
  QJsonObject values;
  QJsonObject stored;
};
