#pragma once

#include "engine/widgets/picture.h"

/// A photo file as a picture of its own size, decoded small on a worker: for a grid of many.
class GalleryThumbnail : public Picture {
  Q_OBJECT
  Q_PROPERTY(QString file READ File WRITE SetFile NOTIFY fileChanged)

 public:
  QString File() const { return file; }
  void SetFile(const QString& path);

 Q_SIGNALS:
  void fileChanged();

 private:
  QString file;
};
