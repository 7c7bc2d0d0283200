#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

QByteArray EncodePng(const QImage& image);
QByteArray EncodeJpeg(const QImage& image);

/// An endlessly looping GIF of frames of one size.
QByteArray EncodeGif(const QList<QImage>& frames, int framesPerSecond);

/// Writes a GIF a frame at a time, each frame whole and with a colour table of its own, so that a frame of at most 255
/// colours keeps them exactly and mostly transparent pixels stay transparent.
class GifWriter {
 public:
  /// `loopCount` is as Qt reads it: -1 for ever, 0 for once, else the number of repeats. Colours within `closeness`
  /// (the sum of the differences of their channels) of one already in a frame's table are taken as that one.
  GifWriter(QSize size, int loopCount, int closeness = 0);

  /// `delay` is in milliseconds; the file keeps hundredths of a second.
  void Add(const QImage& frame, int delay);
  QByteArray Finish();

 private:
  QSize size;
  int closeness;
  QByteArray file;
};

/// A silent Motion JPEG film in an MP4 container, of frames of one size.
QByteArray EncodeMovie(const QList<QImage>& frames, int framesPerSecond);
