#pragma once

#include <QString>
#include <optional>

#include "engine/json/json.h"

/// The base of a record that is kept on the device. `T` names its key in `ConstStringId`.
template <class T>
struct DataClassBase {
  /// A record that holds a secret hides this with true, and is then encrypted at rest.
  static constexpr bool SEALED = false;

  static QString StringId() { return T::ConstStringId; }

  /// The stored form.
  QString To() const { return Json::WriteIndented(static_cast<const T&>(*this)); }
  static T NewFrom(const QString& json) {
    T record;
    record.Overwrite(json);
    return record;
  }
  /// Sets the fields that `json` mentions. A damaged text changes nothing and gives false.
  bool Overwrite(const QString& json) {
    if (!Json::Overwrite(static_cast<T&>(*this), json.toUtf8())) return false;
    return IsSucceed = true;
  }

  /// Whether the record was filled from JSON.
  bool IsSucceed = false;
};

/// Keeps records in the preferences. Each user reads a copy, changes it and saves it; the last save wins.
namespace LocalStorage {

/// Nothing when the key is absent, or when a sealed text does not open.
std::optional<QString> ReadText(const QString& key, bool sealed);
void SaveText(const QString& key, const QString& text, bool sealed, bool flush);
void ClearFor(const QString& key);

/// False, and the record untouched, when nothing is stored or what is stored is damaged.
template <class T>
bool Read(T& record) {
  const auto json = ReadText(T::StringId(), T::SEALED);
  return json && record.Overwrite(*json);
}

/// The stored record, or one with its defaults.
template <class T>
T Read() {
  T record;
  Read(record);
  return record;
}

/// With `flush` the preferences go to disk at once.
template <class T>
void Save(const T& record, bool flush = true) {
  SaveText(T::StringId(), record.To(), T::SEALED, flush);
}

}  // namespace LocalStorage
