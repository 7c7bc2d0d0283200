#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

QByteArray EncodePng(const QImage& image);
QByteArray EncodeJpeg(const QImage& image);

/// An endlessly looping GIF of frames of one size.
QByteArray EncodeGif(const QList<QImage>& frames, int framesPerSecond);

/// A silent Motion JPEG film in an MP4 container, of frames of one size.
QByteArray EncodeMovie(const QList<QImage>& frames, int framesPerSecond);
