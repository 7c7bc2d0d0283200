/*
 * Resolves a text to an image or to an icon's outline. A name with a dot is loaded as the sprite
 * is built, another one is traced when its outline is asked for. Both results go into an app-wide
 * cache by name, failures included, so a repeated name costs only a lookup.
 */
#include "engine/widgets/sprite.h"

#include <QRawFont>
#include <QTextLayout>

#include "engine/scene/container.h"

namespace {

constexpr auto ICON_FONT = "Material Icons";
constexpr int ICON_EM = 512;

struct SpriteCache {
  QHash<QString, QImage> images;
  QHash<QString, QPainterPath> outlines;
};

QFont IconFont() {
  QFont font(ICON_FONT);
  font.setPixelSize(ICON_EM);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

/// The font turns a name that it knows into one glyph.
QPainterPath TraceIcon(const QString& name) {
  QTextLayout layout(name, IconFont());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const auto runs = layout.glyphRuns();
  // A name that the font lacks stays several glyphs or falls to another font, and both cases give
  // an empty outline.
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1 || runs[0].rawFont().familyName() != ICON_FONT) return {};
  // Glyph paths have their baseline at y = 0 and rise into negative y. Moved down by one em, y =
  // -256 becomes 256, and scaling makes that 0.5.
  QPainterPath outline = runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes().at(0)).translated(0, ICON_EM);
  return QTransform::fromScale(1.0 / ICON_EM, 1.0 / ICON_EM).map(outline);
}

}  // namespace

Sprite::Sprite(const QString& name) : name(name) {
  if (!name.contains('.')) return;
  auto& images = AppWide<SpriteCache>().images;
  if (!images.contains(name)) images.insert(name, QImage(":/content/" + name));
  image = images.value(name);
}

void Sprite::OpenIconFont() { QRawFont::fromFont(IconFont()); }

void Sprite::OpenSvgReader() {
  QImage::fromData(QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>"), "svg");
}

QPainterPath Sprite::Outline() const {
  if (!IsIcon()) return {};
  auto& outlines = AppWide<SpriteCache>().outlines;
  if (!outlines.contains(name)) outlines.insert(name, TraceIcon(name));
  return outlines.value(name);
}
