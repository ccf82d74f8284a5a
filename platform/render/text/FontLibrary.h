#pragma once
// The interface's fonts by name, each a regular face and, when installed, a bold one, all in one
// glyph atlas. Files are found at run time: the first candidate path that loads wins. An unknown or
// missing font is named in the log once and the default family stands in.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/text/SdfFont.h"

namespace Engine {

struct FontFamilyFiles {
  std::string name;
  std::vector<std::string> regular;  // candidate paths, in order of preference
  std::vector<std::string> bold;
};

class FontLibrary {
 public:
  // The first family is the default. Logs each family whose files are all missing.
  void Load(const std::vector<FontFamilyFiles>& families);

  struct Face {
    SdfFont* font = nullptr;  // nothing when no font at all could be loaded
    // Bold was asked for but the family has no bold face: the renderer thickens the strokes.
    bool synthesizeBold = false;
  };
  Face Find(const std::string& name, bool bold);

  AtlasTexture& atlas() const { return *atlas_; }

 private:
  struct Family {
    std::unique_ptr<SdfFont> regular;
    std::unique_ptr<SdfFont> bold;
  };
  std::unique_ptr<SdfFont> LoadFirst(const std::string& family, const std::vector<std::string>& paths);

  std::shared_ptr<AtlasTexture> atlas_ = SdfFont::MakeAtlas();
  std::map<std::string, Family> families_;
  std::string defaultName_;
  std::vector<std::string> warnedUnknown_;
};

}  // namespace Engine
