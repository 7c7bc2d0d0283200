#pragma once

#include <QImage>
#include "engine/scene/component.h"
#include "engine/widgets/picture.h"

/// An image file that is kept encoded until it is first needed.
class RuntimeTexture : public QObject {
  Q_OBJECT
  FIELD(QByteArray, bytes)

 public:
  /// Decoded once. Null for bytes that are no image.
  const QImage& Texture();
  /// Decodes a new copy.
  QImage GetTexture() const { return QImage::fromData(bytes); }
  int Width() { return Texture().width(); }
  int Height() { return Texture().height(); }

 private:
  QImage texture;
};

/// Shows a `RuntimeTexture` in a picture.
class RuntimeTextureUI : public Component {
  Q_OBJECT
  FIELD(Picture*, rawImage)
  FIELD(RuntimeTexture*, runtimeImage)

 protected:
  void OnCreated() override { rawImage->SetSprite(runtimeImage->Texture()); }
};
