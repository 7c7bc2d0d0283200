#include "map/kit/tile_node.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace {

/// How far in pixels a patch may be from the size of its source to be drawn without filtering: a tile is decoded to
/// the pixels that it covers at its own zoom, rounded up.
constexpr double UNFILTERED_SLACK = 1;

}  // namespace

// A picture shown at its own size looks the same unfiltered, and the software renderer then draws it several times
// faster.
void TileNode::Show(QQuickWindow* window, const List<TilePatch>& patches, double bleed, double pixelsPerUnit) {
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
    // Without the bleed, which stretches every patch by under a pixel and would keep a tile at its own size from
    // counting as one.
    const QSizeF off = patch.area.size() * pixelsPerUnit - patch.source.size();
    const bool ownSize = std::abs(off.width()) < UNFILTERED_SLACK && std::abs(off.height()) < UNFILTERED_SLACK;
    node->setFiltering(ownSize ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setSourceRect(patch.source);
    node->setRect(patch.area.adjusted(-bleed, -bleed, bleed, bleed));
    if (!next) appendChildNode(node);
    next = node->nextSibling();
  }
}
