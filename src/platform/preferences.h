#pragma once

#include <QString>

/// Small values by key that outlast the run. Changes are stored by `Save` and when the app ends.
class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual bool HasKey(const QString& key) const = 0;
  /// A value that is absent or of another type reads as `fallback`.
  virtual QString GetString(const QString& key, const QString& fallback = {}) const = 0;
  virtual int GetInt(const QString& key, int fallback = 0) const = 0;
  virtual void SetString(const QString& key, const QString& value) = 0;
  virtual void SetInt(const QString& key, int value) = 0;
  virtual void DeleteKey(const QString& key) = 0;
  virtual void DeleteAll() = 0;
  /// Stores all values or, on a failure (which is logged), leaves the stored ones as they were.
  virtual bool Save() = 0;
};
