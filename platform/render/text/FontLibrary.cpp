#include "platform/render/text/FontLibrary.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Log.h"

namespace Engine {

namespace {

// Gives at least four hex digits, with spaces between: "U+0041 U+1F600".
std::string CodePointNames(const std::u32string& characters) {
  std::string names;
  for (const char32_t c : characters) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    names += (names.empty() ? "" : " ") + std::string(name);
  }
  return names;
}

}  // namespace

std::unique_ptr<FontFace> FontLibrary::LoadFirst(const std::string& family, const std::vector<FontFile>& files) {
  for (const FontFile& file : files) {
    if (auto face = FontFace::Load(file.path, file.faceIndex)) return face;
  }
  if (!files.empty()) {
    Log::Warning("Font '{0}': none of its files can serve (first looked for '{1}')", family, files.front().path);
  }
  return nullptr;
}

// Ends the life of every face and chain handed out before, so callers must not keep pointers to
// them across this call. The default family is read at once, to report early if it is missing.
void FontLibrary::Load(const FontSettings& settings) {
  settings_ = settings;
  families_.clear();
  chains_.clear();
  defaultName_ = settings.families.empty() ? std::string() : settings.families.front().name;
  if (!FamilyNamed(defaultName_)) Log::Error("The default interface font cannot be read: texts fall back on others");
}

// Chains are keyed by language, so those built for the earlier one stay valid and are found again
// on a switch back.
void FontLibrary::SetLanguage(const std::string& code) { language_ = code; }

// A family whose files all fail is stored without faces: later calls return null from the map
// without touching the files. Map entries do not move, so the pointer holds until the next Load.
const FontLibrary::Family* FontLibrary::FamilyNamed(const std::string& name) {
  auto found = families_.find(name);
  if (found == families_.end()) {
    const auto files = std::find_if(settings_.families.begin(), settings_.families.end(),
                                    [&name](const FontFamilyFiles& family) { return family.name == name; });
    if (files == settings_.families.end()) return nullptr;
    Family family;
    family.regular = LoadFirst(files->name, files->regular);
    family.bold = LoadFirst(files->name + " bold", files->bold);
    found = families_.emplace(name, std::move(family)).first;
  }
  return found->second.regular || found->second.bold ? &found->second : nullptr;
}

const FontChain& FontLibrary::Find(const std::string& name, bool bold, const std::string& language) {
  const std::string& code = language.empty() ? language_ : language;
  const auto known = chains_.find({name, bold, code});
  if (known != chains_.end()) return known->second;
  // Stored before it is filled, so an empty chain is remembered too when no font can be read.
  FontChain& chain = chains_[{name, bold, code}];
  chain.language = code;
  const Family* own = FamilyNamed(name);
  if (!own) {
    if (!name.empty() && std::find(warnedUnknown_.begin(), warnedUnknown_.end(), name) == warnedUnknown_.end()) {
      Log::Warning("Font '{0}' is unknown or not installed; the default font stands in", name);
      warnedUnknown_.push_back(name);
    }
    own = FamilyNamed(defaultName_);
    // When the default family fails as well, the first family in the settings that can be read
    // takes its place.
    for (size_t i = 0; !own && i < settings_.families.size(); ++i) own = FamilyNamed(settings_.families[i].name);
    if (!own) return chain;
  }
  // Skips families that cannot be read and faces already in the chain, so a face keeps its
  // earliest place.
  auto add = [&chain, bold, this](const std::vector<std::string>& names) {
    for (const std::string& other : names) {
      const Family* family = FamilyNamed(other);
      FontFace* face = family ? family->Face(bold) : nullptr;
      if (face && std::find(chain.faces.begin(), chain.faces.end(), face) == chain.faces.end()) chain.faces.push_back(face);
    }
  };
  if (const auto before = settings_.before.find(code); before != settings_.before.end()) add(before->second);
  chain.firstOwn = chain.faces.size();
  chain.lines = own->Face(bold);
  chain.faces.push_back(chain.lines);
  // Bold asked of a family with only a regular face.
  chain.synthesizeBold = bold && !own->bold;
  if (const auto after = settings_.after.find(code); after != settings_.after.end()) add(after->second);
  if (const auto after = settings_.after.find(""); after != settings_.after.end()) add(after->second);
  return chain;
}

// Only characters new to this language are named, each once: for "abca" with 'b' warned of
// earlier, the message lists 'a' and 'c'.
void FontLibrary::WarnUncovered(const std::u32string& characters, const std::string& language) {
  const std::string& code = language.empty() ? language_ : language;
  std::u32string& warned = warnedUncovered_[code];
  std::u32string fresh;
  for (const char32_t c : characters) {
    if (warned.find(c) == std::u32string::npos && fresh.find(c) == std::u32string::npos) fresh.push_back(c);
  }
  if (fresh.empty()) return;
  warned += fresh;
  Log::Warning("No font covers {0} in the language '{1}'; they are left out", CodePointNames(fresh),
               code.empty() ? std::string("(none set)") : code);
}

std::vector<FontFace*> FontLibrary::Faces() const {
  std::vector<FontFace*> faces;
  for (const auto& [name, family] : families_) {
    if (family.regular) faces.push_back(family.regular.get());
    if (family.bold) faces.push_back(family.bold.get());
  }
  return faces;
}

}  // namespace Engine
