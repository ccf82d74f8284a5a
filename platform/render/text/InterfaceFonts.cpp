/*
 * Builds the table of font families, each with its regular and bold candidate files, and the lists
 * that tie languages to those families. The build's folder is located through its body font, and
 * its files come ahead of the system's in each candidate list.
 */
#include "platform/render/text/InterfaceFonts.h"

#include <filesystem>

#include "platform/core/BesideExecutable.h"

namespace Engine {

std::string InterfaceFontFolder() {
  // One file stands for the whole folder: if body.ttf is not found, the relative name "fonts" is
  // used even when other fonts exist.
  const std::string body = FindBesideExecutable("fonts/body.ttf");
  return body.empty() ? "fonts" : std::filesystem::path(body).parent_path().string();
}

FontSettings DefaultInterfaceFonts(const std::string& buildFonts) {
  const std::string built = buildFonts + "/";
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  const std::string noto = "/usr/share/fonts/truetype/noto/";
  const std::string cjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  const std::string cjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
  // The build has one file per language, while the system has one collection for all, so only the
  // system path needs a face index: "ko" gives cjk-ko.otf, then face 1 of the collection.
  auto cjk = [&](const std::string& code, int faceIndex) {
    return FontFamilyFiles{"cjk-" + code,
                           {built + "cjk-" + code + ".otf", {cjkRegular, faceIndex}},
                           {built + "cjk-" + code + "-bold.otf", {cjkBold, faceIndex}}};
  };
  FontSettings settings;
  settings.families = {
      {"body", {built + "body.ttf", dejavu + "DejaVuSans.ttf"}, {built + "body-bold.ttf", dejavu + "DejaVuSans-Bold.ttf"}},
      // A rounded bold face, drawn as it is whether bold is asked or not.
      {"display",
       {built + "display.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", dejavu + "DejaVuSans-Bold.ttf"},
       {}},
      {"arabic",
       {built + "arabic.ttf", noto + "NotoSansArabic-Regular.ttf"},
       {built + "arabic-bold.ttf", noto + "NotoSansArabic-Bold.ttf"}},
      // The faces of one collection, in its order: Japanese, Korean, Simplified Chinese.
      cjk("ja", 0),
      cjk("ko", 1),
      cjk("zh", 2),
  };
  settings.before = {{"ar", {"arabic"}}};
  // The family names must match those listed above, where cjk("ja", 0) is named "cjk-ja".
  settings.after = {{"ja", {"cjk-ja"}}, {"ko", {"cjk-ko"}}, {"zh", {"cjk-zh"}}, {"", {"body"}}};
  return settings;
}

}  // namespace Engine
