/*
 * Appends entries to a file without buffering and, once a write brings it to 2 MiB, moves it aside
 * and opens a new one.
 */
#include "platform/desktop/diagnostics/journal.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr qint64 MAX_SIZE = 2 * 1024 * 1024;
}

Journal::Journal(const QString& path) : file(path) {
  // Opening a file does not create its directory.
  QDir().mkpath(QFileInfo(path).absolutePath());
  Open();
}

void Journal::Append(const QString& text) {
  if (!file.isOpen()) return;
  // Indenting keeps a text with line breaks from passing for several entries.
  const QString entry = QString(text).replace('\n', "\n    ");
  file.write((QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + ' ' + entry + '\n').toUtf8());
  if (file.pos() < MAX_SIZE) return;

  const QString old = file.fileName() + ".old";
  file.close();
  // `rename` does not overwrite, so the previous old file goes first.
  QFile::remove(old);
  QFile::rename(file.fileName(), old);
  Open();
}

void Journal::Open() { file.open(QIODevice::Append | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner); }
