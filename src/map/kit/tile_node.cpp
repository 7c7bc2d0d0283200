#include "map/kit/tile_node.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <cmath>

#include "engine/widgets/copy_node.h"

namespace {

/// How far in pixels a patch may be from the size of its source to be drawn without filtering: a tile is decoded to
/// the pixels that it covers at its own zoom, rounded up.
constexpr double UNFILTERED_SLACK = 1;
/// What arithmetic leaves of a pixel where sizes meet exactly.
constexpr double ROUNDING = 0.01;
/// How many device pixels beyond its area a copied patch may reach: its slack and the rounding of its place.
constexpr double COPY_REACH = UNFILTERED_SLACK + 1;

bool IsOwnSize(const TilePatch& patch, double pixelsPerUnit) {
  const QSizeF off = patch.area.size() * pixelsPerUnit - patch.source.size();
  return std::abs(off.width()) < UNFILTERED_SLACK && std::abs(off.height()) < UNFILTERED_SLACK;
}

/// Every patch drawn by the software renderer's painter in one node, as its image node draws one, but in pieces where
/// it is clipped to several, which the image node cannot do, and copied where it is shown at its own size. One node
/// for them all spares the renderer the bookkeeping of a node for each tile in every frame. The tiles are as opaque as
/// their pictures where they cover their bounds.
class PatchesNode : public QSGRenderNode {
 public:
  struct Patch {
    QImage image;
    QRectF source;
    /// Without the bleed.
    QRectF exact;
    QRectF area;
    bool filtered;
  };

  PatchesNode(QQuickWindow* window, List<Patch> patches, double bleed) : window(window), patches(std::move(patches)) {
    double covered = 0;
    for (auto patch = this->patches.begin(); patch != this->patches.end(); ++patch) {
      bounds |= patch->area;
      opaque = opaque && !patch->image.hasAlphaChannel();
      // A cell's children that stand in for it lie within its ancestor, when both stand in.
      const auto holds = [&](const Patch& earlier) {
        return earlier.exact.adjusted(-ROUNDING, -ROUNDING, ROUNDING, ROUNDING).contains(patch->exact);
      };
      if (std::none_of(this->patches.begin(), patch, holds)) covered += patch->exact.width() * patch->exact.height();
    }
    // Cells do not overlap, so they fill their bounds where their areas add up to it, but for what arithmetic leaves
    // of a square unit.
    const QRectF inner = bounds.marginsRemoved(QMarginsF() + bleed);
    opaque = opaque && covered > inner.width() * inner.height() - 1;
  }

  void render(const RenderState* state) override {
    QPainter* painter = SoftwarePainter(window);
    if (!painter || inheritedOpacity() <= 0) return;
    painter->setOpacity(inheritedOpacity());
    // As the image node: antialiased edges would put the picture half a pixel off.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QTransform transform = matrix()->toTransform();
    // A copy may reach beyond its area by what rounding its size up leaves: a patch is drawn wherever it reaches, so
    // that a part of the map repainted alone looks as it does repainted whole.
    const double reach = COPY_REACH / painter->device()->devicePixelRatio();
    PaintClipped(*painter, state->clipRegion(), [&] {
      const QRectF clip = painter->hasClipping() ? painter->clipBoundingRect() : transform.mapRect(bounds);
      for (const Patch& patch : patches) {
        if (transform.mapRect(patch.area).adjusted(-reach, -reach, reach, reach).intersects(clip)) {
          Draw(*painter, transform, patch);
        }
      }
    });
  }
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override {
    return opaque ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
  }
  QRectF rect() const override { return bounds; }

 private:
  // A tile is decoded to the pixels that it covers rounded up, so a copy at whole pixels reaches its neighbour's,
  // which needs no bleed.
  static void Draw(QPainter& painter, const QTransform& transform, const Patch& patch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, patch.filtered);
    const auto shown = patch.filtered ? std::nullopt : UprightInPixels(painter, transform, patch.exact);
    const QSizeF spare = shown ? patch.source.size() - shown->size() : QSizeF();
    if (shown && IsSpare(spare.width()) && IsSpare(spare.height())) {
      return PaintCopy(painter, shown->topLeft(), patch.image, patch.source);
    }
    painter.setTransform(transform);
    painter.drawImage(patch.area, patch.image, patch.source);
  }
  static bool IsSpare(double pixels) { return -ROUNDING <= pixels && pixels < UNFILTERED_SLACK; }

  QQuickWindow* window;
  List<Patch> patches;
  QRectF bounds;
  bool opaque = true;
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
  if (patches.Count() == 0) return;
  List<PatchesNode::Patch> painted;
  for (const TilePatch& patch : patches) {
    painted.push_back({patch.texture, patch.source, patch.area, patch.area.adjusted(-bleed, -bleed, bleed, bleed),
                       !IsOwnSize(patch, pixelsPerUnit)});
  }
  appendChildNode(new PatchesNode(window, std::move(painted), bleed));
}
