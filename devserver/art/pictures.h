#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QImage;
class QSize;

// A picture is asked for by a description: a scene's name, then optionally a time of day, "tall" or "square", and any
// other word for another take of the same scene. Examples: "coffee", "harbour sunset tall", "park day 2".

/// Throws `std::invalid_argument` for an unknown scene. `time` runs from 0 to 1 through the scene's movement.
QImage DrawPicture(const QString& description, QSize size, double time = 0);

/// The picture as a JPEG file.
QByteArray Photo(const QString& description);

/// The moving picture as an MP4 file of a few seconds.
QByteArray Movie(const QString& description);

/// The moving picture as JPEG files, a loop of a few seconds at `STREAM_FRAMES_PER_SECOND`, for a live stream.
constexpr int STREAM_FRAMES_PER_SECOND = 10;
QList<QByteArray> StreamLoop(const QString& description);

/// The moving picture as a small looping GIF file.
QByteArray AnimatedGif(const QString& description);
