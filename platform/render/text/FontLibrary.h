#pragma once
// The interface's fonts by name, each a regular face and, when installed, a bold one, with the
// faces that stand in for what a family lacks in the current language (Japanese kana and kanji
// from a Japanese face, Arabic letters from an Arabic one), all in one glyph atlas. Files are
// found at run time: the first candidate that loads wins, a damaged one is named and the next one
// tried. An unknown or missing family is named in the log once and the default family stands in.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/text/FontFace.h"
#include "platform/render/text/GlyphAtlas.h"

namespace Engine {

struct FontFile {
  FontFile(std::string filePath, int index = 0) : path(std::move(filePath)), faceIndex(index) {}  // NOLINT: paths read as files
  FontFile(const char* filePath) : path(filePath) {}  // NOLINT
  std::string path;
  int faceIndex = 0;  // within a collection (.ttc)
};

struct FontFamilyFiles {
  std::string name;
  std::vector<FontFile> regular;  // candidates, in order of preference
  std::vector<FontFile> bold;
};

struct FontSettings {
  std::vector<FontFamilyFiles> families;  // the first is the default
  // By language code: families tried before a text's own (for the letters of their script only,
  // as their files hold only those), and families tried after it. "" holds those of every language.
  std::map<std::string, std::vector<std::string>> before, after;
};

// The faces a text is set in, in the order a character tries them; the first of the text's own
// family gives the lines their height.
struct FontChain {
  std::vector<FontFace*> faces;
  // faces[firstOwn] is the text's own family's: those before it serve letters of their script,
  // and spaces, digits and punctuation only when no later face has them.
  size_t firstOwn = 0;
  FontFace* lines = nullptr;
  // Bold was asked for but the family has no bold face: the renderer thickens the strokes of its
  // glyphs (`lines`), not those of the stand-ins, which have bold faces of their own.
  bool synthesizeBold = false;
  std::string language;
};

class FontLibrary {
 public:
  // Families are read when a text first needs them; each whose files all fail is logged then.
  void Load(const FontSettings& settings);
  // Families without stand-ins.
  void Load(const std::vector<FontFamilyFiles>& families) { Load(FontSettings{families, {}, {}}); }
  // The language whose stand-in faces chains take ("ja", "ar"...).
  void SetLanguage(const std::string& code);
  const std::string& language() const { return language_; }

  // A chain without faces when no font at all could be loaded. Its stand-ins are the current
  // language's, or those of `language` when one is given.
  const FontChain& Find(const std::string& name, bool bold, const std::string& language = {});
  // Names the characters no face covers, once each per language (the current one when none is given).
  void WarnUncovered(const std::u32string& characters, const std::string& language = {});

  GlyphAtlas& glyphs() { return glyphs_; }
  AtlasTexture& atlas() { return glyphs_.atlas(); }
  // Every face read so far.
  std::vector<FontFace*> Faces() const;

 private:
  struct Family {
    std::unique_ptr<FontFace> regular;
    std::unique_ptr<FontFace> bold;
    FontFace* Face(bool boldAsked) const { return boldAsked && bold ? bold.get() : regular ? regular.get() : bold.get(); }
  };
  std::unique_ptr<FontFace> LoadFirst(const std::string& family, const std::vector<FontFile>& files);
  // Read on first use; nothing when its files all fail.
  const Family* FamilyNamed(const std::string& name);

  GlyphAtlas glyphs_;
  FontSettings settings_;
  std::map<std::string, Family> families_;  // read, or tried and failed (no faces)
  std::string defaultName_;
  std::string language_;
  std::map<std::tuple<std::string, bool, std::string>, FontChain> chains_;  // by family, bold, language
  std::vector<std::string> warnedUnknown_;
  std::map<std::string, std::u32string> warnedUncovered_;  // by language
};

}  // namespace Engine
