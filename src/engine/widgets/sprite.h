#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>

/// What a `Picture` shows: an image, an icon or nothing. A template gives one as a text, so its field is a QString.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::nullptr_t) {}
  Sprite(QImage image) : image(std::move(image)) {}
  /// A Material icon's name ("share"), or the path of an image below `content/` ("map/compass.svg").
  Sprite(const QString& name);
  Sprite(const char* name) : Sprite(QString::fromUtf8(name)) {}

  explicit operator bool() const { return IsIcon() || !image.isNull(); }
  bool operator==(const Sprite& other) const {
    return name == other.name && image.cacheKey() == other.image.cacheKey();
  }

  bool IsIcon() const { return image.isNull() && !name.isEmpty(); }
  /// Empty for an image that was not given by name.
  const QString& Name() const { return name; }
  /// Null for an icon.
  const QImage& Image() const { return image; }
  /// An icon's shape in the unit square; empty for an image, and for a name that the icon font lacks.
  QPainterPath Outline() const;

  /// Opens the icon font, which its first icon would otherwise wait for: it is read and unpacked whole.
  static void OpenIconFont();
  /// Loads Qt's reader of the SVG images below `content/`, with its library, which the first of them would otherwise
  /// wait for.
  static void OpenSvgReader();

 private:
  QString name;
  QImage image;
};
