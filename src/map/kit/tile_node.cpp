#include "map/kit/tile_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

#include "engine/widgets/copy_node.h"

namespace {

/// How far in pixels a patch may be from the size of its source to be drawn without filtering: a tile is decoded to
/// the pixels that it covers at its own zoom, rounded up.
constexpr double UNFILTERED_SLACK = 1;
/// What arithmetic leaves of a pixel where sizes meet exactly.
constexpr double ROUNDING = 0.01;

bool IsOwnSize(const TilePatch& patch, double pixelsPerUnit) {
  const QSizeF off = patch.area.size() * pixelsPerUnit - patch.source.size();
  return std::abs(off.width()) < UNFILTERED_SLACK && std::abs(off.height()) < UNFILTERED_SLACK;
}

/// A patch drawn by the software renderer's painter as its image node draws it, but in pieces where it is clipped to
/// several, which the image node cannot do, and copied where it is shown at its own size. A tile is as opaque as its
/// picture.
class PatchNode : public QSGRenderNode {
 public:
  PatchNode(QQuickWindow* window, const TilePatch& patch, double bleed, bool filtered)
      : window(window),
        image(patch.texture),
        source(patch.source),
        exact(patch.area),
        area(patch.area.adjusted(-bleed, -bleed, bleed, bleed)),
        filtered(filtered) {}

  void render(const RenderState* state) override {
    QPainter* painter = SoftwarePainter(window);
    if (!painter || inheritedOpacity() <= 0) return;
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, filtered);
    // As the image node: antialiased edges would put the picture half a pixel off.
    painter->setRenderHint(QPainter::Antialiasing, false);
    PaintClipped(*painter, state->clipRegion(), [&] { Draw(*painter); });
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override {
    return image.hasAlphaChannel() ? BoundedRectRendering : BoundedRectRendering | OpaqueRendering;
  }
  QRectF rect() const override { return area; }

 private:
  // A tile is decoded to the pixels that it covers rounded up, so a copy at whole pixels reaches its neighbour's,
  // which needs no bleed.
  void Draw(QPainter& painter) {
    const QTransform transform = matrix()->toTransform();
    const auto shown = filtered ? std::nullopt : UprightInPixels(painter, transform, exact);
    const QSizeF spare = shown ? source.size() - shown->size() : QSizeF();
    if (shown && IsSpare(spare.width()) && IsSpare(spare.height())) {
      return PaintCopy(painter, shown->topLeft(), image, source);
    }
    painter.setTransform(transform);
    painter.drawImage(area, image, source);
  }
  static bool IsSpare(double pixels) { return -ROUNDING <= pixels && pixels < UNFILTERED_SLACK; }

  QQuickWindow* window;
  QImage image;
  QRectF source;
  /// Without the bleed.
  QRectF exact;
  QRectF area;
  bool filtered;
};

}  // namespace

// A picture shown at its own size looks the same unfiltered, and the software renderer then draws it several times
// faster.
void TileNode::Show(QQuickWindow* window, const List<TilePatch>& patches, double bleed, double pixelsPerUnit) {
  if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    return Paint(window, patches, bleed, pixelsPerUnit);
  }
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
    node->setFiltering(IsOwnSize(patch, pixelsPerUnit) ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setSourceRect(patch.source);
    node->setRect(patch.area.adjusted(-bleed, -bleed, bleed, bleed));
    if (!next) appendChildNode(node);
    next = node->nextSibling();
  }
}

void TileNode::Paint(QQuickWindow* window, const List<TilePatch>& patches, double bleed, double pixelsPerUnit) {
  textures.clear();
  while (QSGNode* child = firstChild()) delete child;
  for (const TilePatch& patch : patches) {
    appendChildNode(new PatchNode(window, patch, bleed, !IsOwnSize(patch, pixelsPerUnit)));
  }
}
