#pragma once

#include <QColor>
#include <QImage>

#include "core/helpers/media_limits.h"
#include "engine/async/task.h"
#include "engine/widgets/sprite.h"

class Panel;
class Picture;
class QQuickItem;
struct CommunityData;
struct CommunityPresetData;
struct ExperienceTypeData;
struct PostCategoryData;

/// Small picture and colour jobs that screens share.
namespace GraphicsHelper {

/// The item's bounds on the screen, with y measured from the top.
QRectF RectTransformToScreenSpace(QQuickItem* item);
/// The same with y measured from the bottom.
QRectF GetScreenCoordinates(QQuickItem* uiElement);
/// Whether a screen rectangle lies between the screen's sides, with a little slack for rounding.
bool FitsScreenWidth(const QRectF& rect);

inline Sprite CreateSprite(const QImage& texture) { return texture; }
/// Asks the picture's layout for the height that goes with its width and its texture. False without either.
bool TrySetupAspectRatio(Picture* image);
/// Null when the file is absent or not an image.
QImage LoadTextureFromFile(const QString& filename);
void ScaleTexture(QImage& texture, int width, int height, Qt::TransformationMode mode = Qt::SmoothTransformation);
inline QImage DuplicateTexture(const QImage& source) { return source.copy(); }
/// The texture as a PNG, shrunk until that has at most `maxBytes`; no bytes without a texture.
Async<QByteArray> ClampToMaxSizePNGRoutine(QImage texture, qsizetype maxBytes = Constants::TEXTURE_SIZE_LIMIT);
/// Frees the templates and graphics that nothing uses any more.
void ClearReferences();

/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name; white for anything else.
QColor ColorFromHTML(const QString& color);

/// The two colours of a gradient, from top to bottom or from left to right, and the icon on it.
struct IconLook {
  QColor start;
  QColor end;
  Sprite icon;
};

IconLook CategoryLook(const PostCategoryData& data);
/// The look of an experience's badge; `end` is the community's colour.
IconLook ExperienceLook(const CommunityPresetData& presets, const QString& htmlColor, const QString& typeIcon);

void SetUpCategoryIcon(const PostCategoryData& data, Picture* icon);
void SetUpCategoryIcon(const PostCategoryData& data, Panel* gradient, Picture* icon);
/// The same on a plain background in the category's first colour, which it returns.
QColor SetUpFlatCategoryIcon(const PostCategoryData& data, Panel* background, Picture* icon);

/// Colours an experience's badge and sets its icon; returns the community's colour. `iconOff` may be null.
QColor SetupExperienceIcon(const CommunityPresetData& presets, const QString& htmlColor, const QString& typeIcon,
                           Panel* gradient, Picture* iconOn, Picture* iconOff = nullptr);
QColor SetupExperienceIcon(const CommunityPresetData& presets, const CommunityData& data,
                           const ExperienceTypeData& typeData, Panel* gradient, Picture* iconOn,
                           Picture* iconOff = nullptr);

}  // namespace GraphicsHelper
