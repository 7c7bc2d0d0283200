#pragma once

#include <QFile>

/// A file of time-stamped lines. When it grows large it moves to "<path>.old" and starts again.
class Journal {
 public:
  explicit Journal(const QString& path);

  void Append(const QString& text);

 private:
  void Open();

  QFile file;
};
