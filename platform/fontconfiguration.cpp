/*
 * Loads the embedded setup into a new fontconfig configuration and makes it current. If any step
 * fails, the new configuration is dropped and fontconfig keeps the setup it already had.
 */
#include "platform/fontconfiguration.h"

#include <fontconfig/fontconfig.h>

namespace platform {
namespace {

// Debian's folders and caches, its choices for the generic families, and the
// smoothing its defaults ask for (antialiasing, slight hinting).
constexpr const char* kConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <alias><family>Sans Serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

}  // namespace

void UseOwnFontConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return;
    // The steps run in order and stop at the first failure: parse (FcTrue asks fontconfig to
    // report parse errors), then build the font list, then make it current. A configuration that
    // fails to parse is never built or set.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfiguration), FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        // Releases the only reference to the rejected configuration. The system's setup stays
        // current.
        FcConfigDestroy(config);
        return;
    }
    // fontconfig holds its own reference now.
    FcConfigDestroy(config);
}

}  // namespace platform
