/*
 * Turns asset names into objects and keeps them by name, so a second request gives the same
 * object. Definitions are found through an index of file stems, while pictures and their
 * nine-slice edges are read on first use. While one definition is read, its reference fields come
 * back through the Resolve overloads, which may read further definitions. Reloading replaces
 * definition objects but changes sprites in place, so a sprite's holders see the new picture
 * without asking again.
 */
#include "platform/core/AssetDatabase.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/BesideExecutable.h"
#include "platform/core/Log.h"
#include "platform/core/PictureFile.h"

namespace Engine {

std::string AssetDatabase::DefaultRoot() {
  const std::string found = FindBesideExecutable("assets");
  return found.empty() ? "assets" : found;
}

void AssetDatabase::SetRoot(std::string root) {
  root_ = std::move(root);
  // With this flag and slicesRead_ lowered, the next lookups list the definitions folder and read
  // the slices under the new root.
  indexed_ = false;
  definitionFiles_.clear();
  loaded_.clear();
  sprites_.clear();
  slicesRead_ = false;
  slices_ = Json();
  templates_.clear();
  loading_.clear();
  naming_.clear();
  sounds_ = Sounds(*this);
  videos_ = Videos(*this);
}

const std::string& AssetDatabase::Root() const {
  // An empty root_ means none was chosen, so SetRoot("") also leads back to the default, which is
  // looked up once and then kept.
  if (root_.empty()) root_ = DefaultRoot();
  return root_;
}

// The field decides the exception. With one, a referring file is being read, and ReadFresh turns
// the JsonError into an AssetError carrying that file's path; without one, no file is at fault.
void AssetDatabase::Refuse(const std::string& field, const std::string& problem) {
  if (field.empty()) throw AssetError(problem);
  throw JsonError("field '" + field + "': " + problem);
}

// The folder is walked once and subfolders play no part in a name: a/x.json and b/x.json are both
// "x". Such a clash is refused only when "x" is asked for, so other definitions still load.
std::string AssetDatabase::DefinitionPath(const std::string& name, const std::string& field) {
  const std::string folder = Root() + "/definitions";
  if (!indexed_) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      // Kept apart from the walk's own error, so one entry that cannot be examined is skipped
      // without ending the walk.
      std::error_code entryError;
      if (it->is_regular_file(entryError) && it->path().extension() == ".json") {
        definitionFiles_[it->path().stem().string()].push_back(it->path().string());
      }
    }
    indexed_ = true;
  }
  const auto found = definitionFiles_.find(name);
  if (found == definitionFiles_.end()) Refuse(field, "no definition named '" + name + "' in " + folder);
  const std::vector<std::string>& files = found->second;
  if (files.size() > 1) Refuse(field, "two definitions are named '" + name + "': " + files[0] + " and " + files[1]);
  return files[0];
}

std::string AssetDatabase::PictureNameProblem(const std::string& name) {
  // The name becomes a path: it must not lead out of the pictures folder.
  if (name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos) return {};
  return "'" + name + "' is no picture name: it may not hold '/', '\\' or '..'";
}

// Throws IoError when the name is unfit or the file cannot be loaded. Only a success is stored, so
// a picture that failed is tried again on the next request.
std::shared_ptr<const Sprite> AssetDatabase::PictureSprite(const std::string& name) {
  const auto found = sprites_.find(name);
  if (found != sprites_.end()) return found->second;
  if (const std::string problem = PictureNameProblem(name); !problem.empty()) throw IoError(problem);
  const std::shared_ptr<Texture2D> texture = PictureFile::Load(*runtime_, PicturePath(name), name);
  const Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, rect, {0.5f, 0.5f}, picturePixelsPerUnit, name);
  sprite->border = SliceBorder(name, *texture);
  sprites_.emplace(name, sprite);
  return sprite;
}

// First gathers the affected definitions, then places each once the affected ones it names are
// placed. If A names B, B names C and C's file changed, the sorted list is A, B, C; the passes
// place C, then B, then A.
std::vector<std::string> AssetDatabase::ReloadOrder(const std::string& path) const {
  auto listed = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  std::vector<std::string> affected;
  for (const auto& [name, loaded] : loaded_) {
    if (loaded.path == path) affected.push_back(name);
  }
  // Repeats until a pass adds nothing, since a definition found late may itself be named by one
  // already passed over.
  for (bool grew = !affected.empty(); grew;) {
    grew = false;
    for (const auto& [name, loaded] : loaded_) {
      if (listed(affected, name)) continue;
      if (std::any_of(loaded.names.begin(), loaded.names.end(), [&](const std::string& n) { return listed(affected, n); })) {
        affected.push_back(name);
        grew = true;
      }
    }
  }
  // The same order in every run.
  std::sort(affected.begin(), affected.end());
  std::vector<std::string> order;
  // A pass that places nothing ends the loop, so it cannot run forever.
  for (bool placed = true; placed && order.size() < affected.size();) {
    placed = false;
    for (const std::string& name : affected) {
      if (listed(order, name)) continue;
      const std::vector<std::string>& names = loaded_.at(name).names;
      if (std::all_of(names.begin(), names.end(), [&](const std::string& n) { return !listed(affected, n) || listed(order, n); })) {
        order.push_back(name);
        placed = true;
      }
    }
  }
  return order;
}

DefinitionReload AssetDatabase::Reload(const std::string& path) {
  DefinitionReload result;
  const std::vector<std::string> order = ReloadOrder(path);
  if (order.empty()) return result;
  // A definition file added or removed since the folder was listed is found (or missed) by name.
  indexed_ = false;
  definitionFiles_.clear();
  std::vector<std::pair<std::string, Loaded>> before;
  // These copies keep the old objects alive, both for putting them back after a refusal and for
  // the before side of each change.
  for (const std::string& name : order) before.emplace_back(name, loaded_.at(name));
  try {
    for (const auto& [name, old] : before) {
      // Read afresh, not found among the loaded ones.
      loaded_.erase(name);
      // The stored member pointer is Reread for the definition's own type, so the right type is
      // read without the caller knowing it. References to definitions read earlier in this loop
      // find their new versions in loaded_.
      result.changed.push_back({name, old.type, old.asset, (this->*old.reread)(name, old.path)});
    }
  } catch (const AssetError& error) {
    // Some names hold a new version by now and the refused one was erased; insert_or_assign
    // restores both cases.
    for (const auto& [name, old] : before) loaded_.insert_or_assign(name, old);
    result.changed.clear();
    result.problem = FileProblem::OfJson(error.file.empty() ? path : error.file, error.reason, error.at);
  }
  return result;
}

DefinitionReload AssetDatabase::ReloadDefinitions(const std::string& path) { return Reload(path); }

// Leaves the sprite untouched; SwapPicture puts the fresh texture in once its pixels have been
// read.
PictureReread AssetDatabase::RereadPicture(const std::string& name) {
  if (!sprites_.contains(name)) return {};
  const std::string path = PicturePath(name);
  try {
    return {PictureFile::Load(*runtime_, path, name), std::nullopt};
  } catch (const IoError& error) {
    return {nullptr, FileProblem{path, {}, error.what()}};
  }
}

ReloadOutcome AssetDatabase::SwapPicture(const std::string& name, const std::shared_ptr<Texture2D>& fresh, PictureRead read) {
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) return {};
  // Checked before anything is changed, so a failed read leaves the sprite as it was. Past this
  // point fresh must not be null.
  if (!read.error.empty()) return ReloadOutcome::Refused({PicturePath(name), {}, read.error});
  fresh->AdoptPixels(std::move(read.pixels));
  Sprite& sprite = *found->second;
  sprite.ShowWhole(fresh);
  sprite.border = SliceBorder(name, *fresh);
  return ReloadOutcome::Taken();
}

// Parses into a local first, so a missing or broken file leaves the edges in use alone. The new
// slices must be in slices_ before the loop, because SliceBorder reads them from there.
ReloadOutcome AssetDatabase::ReloadSlices() {
  const std::string path = Root() + "/pictures/slices.json";
  Json slices;
  try {
    slices = JsonUtility::ParseFile(path);
    if (!slices.is_object()) throw JsonError("not an object of pictures");
  } catch (const JsonError& error) {
    return ReloadOutcome::Refused(FileProblem::OfJson(path, error.what(), error.at));
  } catch (const IoError& error) {
    return ReloadOutcome::Refused({path, {}, error.what()});
  }
  slices_ = std::move(slices);
  slicesRead_ = true;
  for (auto& [name, sprite] : sprites_) sprite->border = SliceBorder(name, *sprite->texture());
  return ReloadOutcome::Taken();
}

SpriteBorder AssetDatabase::SliceBorder(const std::string& name, const Texture2D& texture) {
  const std::string path = Root() + "/pictures/slices.json";
  if (!slicesRead_) {
    // Raised before the read, so a missing file is not looked for again and a broken one is logged
    // once, not for every picture.
    slicesRead_ = true;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};
    try {
      slices_ = JsonUtility::ParseFile(path);
      if (!slices_.is_object()) throw JsonError("not an object of pictures");
    } catch (const std::exception& problem) {
      Log::Error("{0}: {1}; pictures are not nine-sliced", path, problem.what());
      slices_ = Json::object();
    }
  }
  const auto found = slices_.find(name);
  if (found == slices_.end()) return {};
  SpriteBorder border;
  try {
    border = {found->at("left").get<float>(), found->at("bottom").get<float>(), found->at("right").get<float>(),
              found->at("top").get<float>()};
  } catch (const std::exception& problem) {
    Log::Error("{0}: field '{1}': {2}", path, name, problem.what());
    return {};
  }
  // Opposite edges may meet but not overlap: in a picture 100 wide, left 60 with right 40 fits,
  // while left 60 with right 41 leaves the picture without a border.
  const bool fits = border.left >= 0 && border.bottom >= 0 && border.right >= 0 && border.top >= 0 &&
                    border.left + border.right <= static_cast<float>(texture.width()) &&
                    border.bottom + border.top <= static_cast<float>(texture.height());
  if (!fits) {
    Log::Error("{0}: field '{1}': the edges do not fit inside the {2} x {3} picture", path, name, texture.width(),
               texture.height());
    return {};
  }
  return border;
}

std::shared_ptr<const Sprite> AssetDatabase::LoadSprite(const std::string& name) {
  try {
    return PictureSprite(name);
  } catch (const IoError& error) {
    Log::Error("No picture named '{0}': {1}", name, error.what());
    return nullptr;
  }
}

void AssetDatabase::Resolve(const std::string& name, std::shared_ptr<const Sprite>& out, const std::string& field) {
  if (name.empty()) {
    out = nullptr;
    return;
  }
  // Checked here as well as in PictureSprite, so that an unfit name is reported as such and not as
  // a missing picture.
  if (const std::string problem = PictureNameProblem(name); !problem.empty()) Refuse(field, problem);
  try {
    out = PictureSprite(name);
  } catch (const IoError& error) {
    Refuse(field, "no picture named '" + name + "' (" + error.what() + ")");
  }
}

void AssetDatabase::RegisterTemplate(const std::string& name, GameObject& object) {
  // Must come before the assignment: overwriting a gone template's entry first would hide that it
  // had gone, and definitions naming the old object would stay loaded.
  ForgetGoneTemplates();
  templates_[name] = Ref<GameObject>(&object);
}

void AssetDatabase::ForgetGoneTemplates() {
  // Clears all definitions, because their recorded names cover other definitions but not
  // templates, so those naming the gone one cannot be told apart.
  if (std::erase_if(templates_, [](const auto& entry) { return !entry.second; }) > 0) loaded_.clear();
}

void AssetDatabase::Resolve(const std::string& name, Ref<GameObject>& out, const std::string& field) {
  if (name.empty()) {
    out = nullptr;
    return;
  }
  const auto found = templates_.find(name);
  if (found == templates_.end() || !found->second) {
    Refuse(field, "no template named '" + name + "' (the app registers templates before loading definitions)");
  }
  out = found->second;
}

void AssetDatabase::Resolve(const std::string& name, std::shared_ptr<const VideoClip>& out, const std::string&) {
  out = name.empty() ? nullptr : videos_.Load(name);
}

}  // namespace Engine
