#pragma once

#include <QByteArray>
#include <QColor>
#include <QStringList>

/// What a portrait shows.
struct Looks {
  QColor backdrop;
  QColor skin;
  QColor hair;
  QColor shirt;

  /// Any of "long", "bob", "bun", "curls", "scarf", "beard" and "glasses".
  QStringList features;
};

/// An illustrated portrait as a JPEG file.
QByteArray Portrait(const Looks& looks);

/// The PNG picture of people who have not chosen one.
QByteArray DefaultProfilePicture();

/// A round PNG badge with a see-through surround, showing the described picture (see pictures.h).
QByteArray LandmarkBadge(const QString& description);
