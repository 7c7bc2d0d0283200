#pragma once

#include "town/town.h"

/// One line of a wall's script: "handle age [words] | text | picture; picture". See devserver/README.md.
struct ScriptLine {
  explicit ScriptLine(const QString& line);

  /// 0 for a post, 1 for a comment (">") and 2 for a reply (">>").
  int depth = 0;
  QString author;
  QString age;
  QStringList words;
  QString text;
  QStringList media;
};

/// Publishes a line as a post, or as an answer to `parentId`, with any further body fields. Returns the post's id.
QString Publish(Town& town, const QString& wallId, const ScriptLine& line, QJsonObject body = {},
                const QString& parentId = {});

/// Publishes the posts of a script with their comments, and lets some of `fans` like them.
void PlayScript(Town& town, const QString& wallId, const QStringList& script, const QStringList& fans);
