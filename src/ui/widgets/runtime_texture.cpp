/*
 * Decodes on first use and keeps the image; bytes that give a null one are tried again on each
 * call.
 */
#include "ui/widgets/runtime_texture.h"

const QImage& RuntimeTexture::Texture() {
  if (texture.isNull()) texture = GetTexture();
  return texture;
}

QML_TYPE(RuntimeTexture)
QML_TYPE(RuntimeTextureUI)

#include "moc_runtime_texture.cpp"
