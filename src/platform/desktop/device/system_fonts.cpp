#include "platform/desktop/device/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <mutex>

namespace {

/// FreeType unpacks a web font whole before its first glyph, several milliseconds for the icon font, which is also
/// there as TrueType: Qt would take whichever of a family's files fontconfig lists last.
constexpr auto WITHOUT_WEB_FONTS = R"(<?xml version="1.0"?>
<fontconfig>
  <selectfont><rejectfont><glob>*.woff</glob><glob>*.woff2</glob></rejectfont></selectfont>
</fontconfig>)";

/// The system's configuration with the rule above. Qt lists its fonts once, from the configuration of that moment, so
/// this has an effect only before anything asks for a font. fontconfig holds a reference of its own to its current one.
void LeaveWebFontsAside() {
  FcConfig* config = FcInitLoadConfig();
  if (!config) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(WITHOUT_WEB_FONTS), FcTrue) &&
      FcConfigBuildFonts(config)) {
    FcConfigSetCurrent(config);
  }
  FcConfigDestroy(config);
}

}  // namespace

std::future<void> ReadSystemFonts() {
  return std::async(std::launch::async, [] {
    static std::once_flag configured;
    std::call_once(configured, LeaveWebFontsAside);
    QFontDatabase::families();
  });
}
