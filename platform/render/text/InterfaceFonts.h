#pragma once
// Where the interface's fonts come from: the build's fonts (cut to the characters the game's texts
// use, in a "fonts" folder beside the executable or above it), else Debian's own files. Body text
// is DejaVu Sans; titles and numbers Comfortaa Bold; Arabic letters come from Noto Sans Arabic,
// Japanese, Korean and Chinese ones from the matching Noto Sans CJK face.
#include <string>

#include "platform/render/text/FontLibrary.h"

namespace Engine {

// The folder of the build's fonts ("fonts" when none is found: the browser's file system).
std::string InterfaceFontFolder();
FontSettings DefaultInterfaceFonts(const std::string& buildFonts = InterfaceFontFolder());

}  // namespace Engine
