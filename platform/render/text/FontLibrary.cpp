/*
 * Loads font families into one shared atlas and picks the face a text is drawn with. Load fills
 * the map through LoadFirst; Find reads it, falling back to the default family and then to the
 * first one in name order. The map owns the faces, so pointers from Find last only until the next
 * Load.
 */
#include "platform/render/text/FontLibrary.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"

namespace Engine {

std::unique_ptr<SdfFont> FontLibrary::LoadFirst(const std::string& family, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    auto font = std::make_unique<SdfFont>(atlas_);
    if (font->Load(path)) return font;
  }
  if (!paths.empty()) {
    Log::Warning("Font '{0}': none of its files is installed (first looked for '{1}')", family, paths.front());
  }
  return nullptr;
}

void FontLibrary::Load(const std::vector<FontFamilyFiles>& families) {
  families_.clear();
  // Taken before loading, so the default itself may turn out to have no files; Find allows for
  // that.
  defaultName_ = families.empty() ? std::string() : families.front().name;
  for (const FontFamilyFiles& files : families) {
    Family family;
    family.regular = LoadFirst(files.name, files.regular);
    family.bold = LoadFirst(files.name + " bold", files.bold);
    // Find counts on a stored family having at least one face, so one with neither is left out.
    if (!family.regular && !family.bold) continue;
    families_[files.name] = std::move(family);
  }
  if (families_.empty()) Log::Error("No interface font could be loaded: texts are not drawn");
}

FontLibrary::Face FontLibrary::Find(const std::string& name, bool bold) {
  auto found = families_.find(name);
  if (found == families_.end()) {
    if (!name.empty() && std::find(warnedUnknown_.begin(), warnedUnknown_.end(), name) == warnedUnknown_.end()) {
      Log::Warning("Font '{0}' is unknown or not installed; the default font stands in", name);
      warnedUnknown_.push_back(name);
    }
    found = families_.find(defaultName_);
    if (found == families_.end()) found = families_.begin();
    if (found == families_.end()) return {};
  }
  Family& family = found->second;
  if (bold && family.bold) return {family.bold.get(), false};
  if (family.regular) return {family.regular.get(), bold};
  return {family.bold.get(), false};  // a family of only a bold face is bold throughout
}

}  // namespace Engine
