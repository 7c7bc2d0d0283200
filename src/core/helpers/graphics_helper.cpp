/*
 * Gathers the helpers for colours, icons, images and screen rectangles. Category and experience
 * icons share one path: a look is worked out as two gradient colours and a sprite, then applied to
 * the widgets, so `CategoryLook` and `ExperienceLook` also serve callers that have no widgets.
 * Colour texts are read by `ColorFromHTML`, which falls back to white.
 */
#include "core/helpers/graphics_helper.h"

#include <QBuffer>
#include <QQmlEngine>
#include <QQuickWindow>

#include "core/data/category_data.h"
#include "core/data/community_preset_data.h"
#include "core/images/fast_texture_2d.h"
#include "engine/async/background.h"
#include "engine/engine.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"

namespace {

constexpr double SHRINK_STEP = 0.95;

QByteArray EncodePng(const QImage& texture) {
  QBuffer buffer;
  texture.save(&buffer, "PNG");
  return buffer.data();
}

QByteArray ClampedPng(const QImage& texture, qsizetype maxBytes) {
  QByteArray png = EncodePng(texture);
  if (png.size() <= maxBytes) return png;
  const double ratio = static_cast<double>(maxBytes) / png.size();
  // Starts a fifth of the way from the size ratio back to full size: at twice the limit the ratio
  // is 0.5 and the first scale 0.6, then 0.57 and so on. Each try scales the original rather than
  // the last result, so blur does not build up. A scale that reaches zero pixels encodes to
  // nothing, which ends the loop.
  for (double scale = ratio + (1 - ratio) / 5; png.size() > maxBytes; scale *= SHRINK_STEP) {
    QImage smaller = texture;
    GraphicsHelper::ScaleTexture(smaller, static_cast<int>(texture.width() * scale),
                                 static_cast<int>(texture.height() * scale));
    png = EncodePng(smaller);
  }
  return png;
}

/// The preset before the one written exactly as `hex`; the last one for the first preset and for a stranger, and the
/// colour itself when there are no presets (the profile has not read them, or the server sent none).
QColor PartnerColor(const List<QString>& presets, const QString& hex) {
  if (presets.empty()) return GraphicsHelper::ColorFromHTML("#" + hex);
  // Presets are brought to six upper-case digits without "#" before comparing, so `hex` must come
  // in that form; in lower case it would count as a stranger.
  const int index = presets.FindIndex(
      [&](const QString& preset) { return GraphicsHelper::ColorFromHTML(preset).name().mid(1).toUpper() == hex; });
  return GraphicsHelper::ColorFromHTML(index > 0 ? presets[index - 1] : presets.back());
}

}  // namespace

QRectF GraphicsHelper::RectTransformToScreenSpace(QQuickItem* item) {
  const QRectF rect = GetScreenCoordinates(item);
  // Mirrors the vertical axis: on a screen 800 high, a rectangle at y 100 and 50 high comes out at
  // y 650.
  return {{rect.x(), Screen::Height() - rect.y() - rect.height()}, rect.size()};
}

QRectF GraphicsHelper::GetScreenCoordinates(QQuickItem* uiElement) { return RectTransform(uiElement).ScreenRect(); }

bool GraphicsHelper::FitsScreenWidth(const QRectF& rect) {
  // The left edge may be off only by rounding, the right edge by up to 10 units. Height is not
  // looked at.
  return rect.x() > -0.001 && rect.right() <= Screen::Width() + 10;
}

bool GraphicsHelper::TrySetupAspectRatio(Picture* image) {
  if (!image || image->IsEmpty()) return false;
  // Uses the width of this moment, so call it after layout and again when the width changes.
  image->setImplicitHeight(image->width() / image->AspectRatio());
  return true;
}

QImage GraphicsHelper::LoadTextureFromFile(const QString& filename) { return FastTexture2D::Decode(filename); }

void GraphicsHelper::ScaleTexture(QImage& texture, int width, int height, Qt::TransformationMode mode) {
  texture = texture.scaled(width, height, Qt::IgnoreAspectRatio, mode);
}

// Takes the image by value, so the caller may drop or change its own while the encoding runs in
// the background.
Async<QByteArray> GraphicsHelper::ClampToMaxSizePNGRoutine(QImage texture, qsizetype maxBytes) {
  if (texture.isNull()) co_return {};
  co_return (co_await InBackground(std::bind_front(ClampedPng, texture, maxBytes))).ValueOr();
}

void GraphicsHelper::ClearReferences() {
  // Collecting first frees unreachable objects that may still hold components, so that the trim
  // can find those unused.
  Engine::Current().Qml().collectGarbage();
  Engine::Current().Qml().trimComponentCache();
  Engine::Current().Window().releaseResources();
}

QColor GraphicsHelper::ColorFromHTML(const QString& color) {
  QString text = color;
  if (text.startsWith('#')) {
    // Doubles each digit of the short form with alpha, "#F80C" to "#FF8800CC", which the next step
    // then reorders to "#CCFF8800". The doubling has to come first.
    if (text.size() == 5) text.replace(QRegularExpression("([^#])"), "\\1\\1");
    // HTML writes the alpha last, Qt first.
    if (text.size() == 9) text = '#' + text.right(2) + text.mid(1, 6);
    // Qt would read longer texts as colours with more digits for each channel.
    if (text.size() > 9) return Qt::white;
  }
  const QColor parsed = QColor::fromString(text);
  return parsed.isValid() ? parsed : Qt::white;
}

void GraphicsHelper::SetUpCategoryIcon(const PostCategoryData& data, Picture* icon) {
  icon->SetSprite(data.iconTexture);
}

void GraphicsHelper::SetUpCategoryIcon(const PostCategoryData& data, Panel* gradient, Picture* icon) {
  const IconLook look = CategoryLook(data);
  icon->SetSprite(look.icon);
  gradient->SetGradient(look.start, look.end);
}

GraphicsHelper::IconLook GraphicsHelper::CategoryLook(const PostCategoryData& data) {
  return {ColorFromHTML(data.newGradient1), ColorFromHTML(data.newGradient2), data.iconTexture};
}

GraphicsHelper::IconLook GraphicsHelper::ExperienceLook(const CommunityPresetData& presets, const QString& htmlColor,
                                                        const QString& typeIcon) {
  const List<QString>& icons = presets.experienceIcons;
  // `typeIcon` is an index written as text. One that is no number or is out of range selects the
  // first icon; with no icons at all, index 0 fails the second check too and the sprite stays
  // empty.
  const int index = icons.HasIndex(typeIcon.toInt()) ? typeIcon.toInt() : 0;
  return {PartnerColor(presets.communityColors, htmlColor), ColorFromHTML("#" + htmlColor),
          icons.HasIndex(index) ? Sprite(icons[index]) : Sprite()};
}

QColor GraphicsHelper::SetUpFlatCategoryIcon(const PostCategoryData& data, Panel* background, Picture* icon) {
  SetUpCategoryIcon(data, icon);
  background->SetGradient(ColorFromHTML(data.newGradient1), {});
  // Read back from the panel, so the gradient must be set before this.
  return background->Color();
}

QColor GraphicsHelper::SetupExperienceIcon(const CommunityPresetData& presets, const QString& htmlColor,
                                           const QString& typeIcon, Panel* gradient, Picture* iconOn,
                                           Picture* iconOff) {
  const IconLook look = ExperienceLook(presets, htmlColor, typeIcon);
  gradient->SetGradient(look.start, look.end);
  iconOn->SetSprite(look.icon);
  // `iconOff` may be null; the gradient and `iconOn` are required.
  if (iconOff) iconOff->SetSprite(look.icon);
  // The end of the gradient is the experience's own colour; the start is its partner from the
  // presets.
  return look.end;
}

QColor GraphicsHelper::SetupExperienceIcon(const CommunityPresetData& presets, const CommunityData& data,
                                           const ExperienceTypeData& typeData, Panel* gradient, Picture* iconOn,
                                           Picture* iconOff) {
  return SetupExperienceIcon(presets, data.color, typeData.icon, gradient, iconOn, iconOff);
}
