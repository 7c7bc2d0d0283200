#include "platform/desktop/device/colour_emoji.h"

#include <QFont>
#include <QGuiApplication>

namespace {

constexpr auto COLOUR_EMOJI = "Noto Color Emoji";
/// The kit's type, as Theme.fontFamily names it.
constexpr auto KIT_FAMILY = "Inter";

}  // namespace

// Qt falls back on the fonts in fontconfig's order for the family, in which symbol fonts with outline emoji come
// before the colour emoji font. A family's substitutes are tried before that order.
void PreferColourEmoji() {
  for (const QString& family : {QString(KIT_FAMILY), QGuiApplication::font().family()}) {
    QFont::insertSubstitution(family, COLOUR_EMOJI);
  }
}
