#include "platform/desktop/device/colour_emoji.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

namespace {

constexpr auto COLOUR_EMOJI = "Noto Color Emoji";
/// The kit's type, as Theme.fontFamily names it.
constexpr auto KIT_FAMILY = "Inter";

}  // namespace

// Qt falls back on the fonts in fontconfig's order for the family, in which symbol fonts with outline emoji come
// before the colour emoji font. A family's substitutes are tried before that order. For a name that is no family, such
// as the default "Sans Serif", Qt would take the first substitute for the font itself, so the default font is first
// given the family that fontconfig makes of it.
void PreferColourEmoji() {
  QFont standard = QGuiApplication::font();
  standard.setFamily(QFontInfo(standard).family());
  QGuiApplication::setFont(standard);
  for (const QString& family : {QString(KIT_FAMILY), standard.family()}) {
    QFont::insertSubstitution(family, COLOUR_EMOJI);
  }
}
