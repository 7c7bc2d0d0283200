#pragma once

#include "base/database.h"
#include "base/json.h"

/// Records that an operator sets and the server hands out as they are.
enum class Document { Announcements, Leaderboard };

inline QJsonObject ReadDocument(Database& db, Document name) {
  return ReadJson(db.Texts("SELECT json FROM documents WHERE name = ?", {int(name)}).value(0).toUtf8()).toObject();
}

inline void WriteDocument(Database& db, Document name, const QJsonObject& json) {
  db.Run("INSERT OR REPLACE INTO documents VALUES (?, ?)", {int(name), QString(WriteJson(json))});
}
