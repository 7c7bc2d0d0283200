#pragma once

#include <QFile>
#include <stdexcept>

/// The whole of a file that must be there.
inline QByteArray ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("Cannot read " + path.toStdString());
  return file.readAll();
}
