#pragma once

#include <QImage>

/// Collects pictures and sound into a Motion JPEG AVI file. Qt's recorder takes only a real camera's pictures.
class AviMovie {
 public:
  static constexpr int FRAMES_PER_SECOND = 15;

  /// The first picture sets the movie's size.
  void AddPicture(const QImage& picture);
  /// Samples as an `ISoundPort` records them.
  void AddSound(const QByteArray& samples);

  int PictureCount() const { return pictures; }
  QByteArray File() const;

 private:
  void Add(const QByteArray& id, const QByteArray& content);
  QByteArray VideoHeader() const;
  QByteArray SoundHeader() const;

  QSize size;
  int pictures = 0;
  qsizetype soundBytes = 0;
  QByteArray chunks;
  QByteArray index;
};
