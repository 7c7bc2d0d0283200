/*
 * Reads files whole, and writes them through a temporary file that takes the target's place on
 * commit.
 */
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "engine/base/log.h"

std::optional<QByteArray> Files::Read(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool Files::Write(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  // The permissions come before the content, so that no one else can read it meanwhile. Any failed
  // step skips `commit`, and the old file stays.
  const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(content) == content.size() && file.commit();
  if (!written) Log::Error(QString("Cannot write %1: %2").arg(path, file.errorString()));
  return written;
}
