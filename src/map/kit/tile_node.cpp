#include "map/kit/tile_node.h"

#include <QQuickWindow>
#include <QSGImageNode>

void TileNode::Show(QQuickWindow* window, const List<TilePatch>& patches, double bleed) {
  while (childCount() > patches.Count()) delete lastChild();
  auto previous = std::exchange(textures, {});
  QSGNode* next = firstChild();

  for (const TilePatch& patch : patches) {
    const qint64 key = patch.texture.cacheKey();
    textures.insert(previous.extract(key));
    auto& texture = textures[key];
    if (!texture) texture.reset(window->createTextureFromImage(patch.texture));

    auto* node = next ? static_cast<QSGImageNode*>(next) : window->createImageNode();
    if (node->texture() != texture.get()) node->setTexture(texture.get());
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(patch.source);
    node->setRect(patch.area.adjusted(-bleed, -bleed, bleed, bleed));
    if (!next) appendChildNode(node);
    next = node->nextSibling();
  }
}
