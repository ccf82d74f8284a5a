#pragma once
// Authored assets by name, from the assets/ folder:
// - definitions: definitions/**/<name>.json, read with the JSON serializer; a field holding a
//   std::shared_ptr<const T> names another definition, a sprite field names a picture, a
//   Ref<GameObject> field names a template the app registered;
// - pictures: pictures/<name>.png, as sprites centred on their texture, 100 pixels per unit;
// - templates: scene objects the app registers by name before loading definitions.
// One name gives one object for the run, so assets can be compared by identity, until a game
// watching its files reads one again; a definition naming a template lasts as long as the
// template's scene. A broken file, an unknown name or a missing picture refuses the load with one
// error naming the file and the field.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/AssetValidation.h"
#include "platform/core/FileProblem.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"
#include "platform/core/PictureLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Sounds.h"
#include "platform/core/Sprite.h"
#include "platform/core/VideoClip.h"

namespace Engine {

// A definition refused: the file at fault (empty when the name itself is wrong) and why.
class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const std::string& problem) : std::runtime_error(problem), reason(problem) {}
  AssetError(std::string fileAtFault, const std::string& problem, TextPosition where)
      : std::runtime_error(fileAtFault + ": " + problem), file(std::move(fileAtFault)), reason(problem), at(where) {}

  std::string file;
  std::string reason;
  TextPosition at;  // of a syntax error
};

// A definition read again, and the object it replaces (kept alive by whoever still holds it).
struct DefinitionChange {
  std::string name;
  std::type_index type;
  std::shared_ptr<const void> before;
  std::shared_ptr<const void> after;

  template <class T>
  bool Is() const {
    return type == std::type_index(typeid(T));
  }
  template <class T>
  std::shared_ptr<const T> Before() const {
    return Is<T>() ? std::static_pointer_cast<const T>(before) : nullptr;
  }
  template <class T>
  std::shared_ptr<const T> After() const {
    return Is<T>() ? std::static_pointer_cast<const T>(after) : nullptr;
  }
};

// What reading a file again gave: the definitions it replaced, or why everything stays as it was.
struct DefinitionReload {
  std::vector<DefinitionChange> changed;
  std::optional<FileProblem> problem;
};

// A picture in use read again: the picture as its file now holds it, or why it cannot be taken.
struct PictureReread {
  std::shared_ptr<Texture2D> fresh;
  std::optional<FileProblem> problem;
};

// A loaded definition may complete itself (OnEnable), bring values into range with a warning
// (BringIntoRange) and then refuse itself (Validate).
template <class T>
concept HasOnEnable = requires(T& asset) { asset.OnEnable(); };
template <class T>
concept HasBringIntoRange = requires(T& asset, AssetValidation& check) { asset.BringIntoRange(check); };
template <class T>
concept HasValidate = requires(const T& asset, AssetValidation& check) { asset.Validate(check); };

class Runtime;

class AssetDatabase {
 public:
  static constexpr float picturePixelsPerUnit = 100.0f;

  // Pictures are read through the runtime's packages and loader, clips with its codec.
  explicit AssetDatabase(const Runtime& runtime) : runtime_(&runtime) {}
  const Runtime& runtime() const { return *runtime_; }
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  // Choosing a root forgets every asset and template loaded so far.
  void SetRoot(std::string root);
  // The chosen root, else DefaultRoot().
  const std::string& Root() const;
  // The first "assets" folder beside the executable or above it, else "assets".
  static std::string DefaultRoot();

  // The definition, or nothing after one logged error.
  template <class T>
  std::shared_ptr<const T> Load(const std::string& name) {
    try {
      ForgetGoneTemplates();
      return LoadDefinition<T>(name);
    } catch (const std::runtime_error& error) {
      Log::Error("{0}", error.what());
      return nullptr;
    }
  }
  // A definition read from a file of its own (a designer's variant, outside definitions/); the names
  // it holds resolve as usual. Nothing after one logged error.
  template <class T>
  std::shared_ptr<const T> LoadFile(const std::string& path) {
    try {
      ForgetGoneTemplates();
      const auto loaded = loaded_.find(path);
      if (loaded != loaded_.end() && loaded->second.type == std::type_index(typeid(T))) {
        return std::static_pointer_cast<const T>(loaded->second.asset);
      }
      return ReadDefinition<T>(path, path, {});
    } catch (const std::runtime_error& error) {
      Log::Error("{0}", error.what());
      return nullptr;
    }
  }
  // The picture as a sprite, or nothing after one logged error.
  std::shared_ptr<const Sprite> LoadSprite(const std::string& name);
  // The file a picture's sprite is read from.
  std::string PicturePath(const std::string& name) const { return Root() + "/pictures/" + name + ".png"; }
  void RegisterTemplate(const std::string& name, GameObject& object);
  Sounds& sounds() { return sounds_; }
  Videos& videos() { return videos_; }

  // A file changed on disk (path as loaded: under Root(), or a file of its own). Every definition
  // read from it is read again, and so is every loaded definition naming one of them, directly or
  // through others, each after those it names; either all of them take their new version or, at
  // the first refusal, none does. Nothing changes for a file no loaded definition came from.
  DefinitionReload ReloadDefinitions(const std::string& path);
  // A picture's file changed: the picture as the file holds it now, its size from its header (a
  // file whose header cannot be read is refused at once), its pixels left to read. None for a
  // picture not in use: it is read when first shown.
  PictureReread RereadPicture(const std::string& name);
  // The fresh picture's pixels were read: its sprite, which everyone holds, shows them at their
  // size, its slice edges fitted again. A read that failed is refused and the old pixels stay.
  ReloadOutcome SwapPicture(const std::string& name, const std::shared_ptr<Texture2D>& fresh, PictureRead read);
  // pictures/slices.json changed: every sprite in use takes its edges from it again.
  ReloadOutcome ReloadSlices();

  // Called by the JSON reader for reference fields; an empty name is no reference.
  template <class T>
  void Resolve(const std::string& name, std::shared_ptr<const T>& out, const std::string& field) {
    out = name.empty() ? nullptr : LoadDefinition<T>(name, field);
  }
  void Resolve(const std::string& name, std::shared_ptr<const Sprite>& out, const std::string& field);
  void Resolve(const std::string& name, Ref<GameObject>& out, const std::string& field);
  // A clip that cannot play is logged and left out; the definition still loads.
  void Resolve(const std::string& name, std::shared_ptr<const VideoClip>& out, const std::string& field);

 private:
  struct Loaded {
    std::type_index type;
    std::shared_ptr<const void> asset;
    std::string path;
    // The definitions it names, which it must be read after.
    std::vector<std::string> names;
    std::shared_ptr<const void> (AssetDatabase::*reread)(const std::string& name, const std::string& path);
  };

  // Definitions read while a template was registered may name it: once its scene is gone, every
  // definition is read afresh, so a scene assembled again on the runtime gets its own.
  void ForgetGoneTemplates();

  // field: the referring field when loading through a reference (its file is being read).
  template <class T>
  std::shared_ptr<const T> LoadDefinition(const std::string& name, const std::string& field = {}) {
    if (!naming_.empty()) naming_.back().push_back(name);
    const auto loaded = loaded_.find(name);
    if (loaded != loaded_.end()) {
      if (loaded->second.type != std::type_index(typeid(T))) {
        Refuse(field, "'" + name + "' is a definition of another kind");
      }
      return std::static_pointer_cast<const T>(loaded->second.asset);
    }
    return ReadDefinition<T>(name, DefinitionPath(name, field), field);
  }

  template <class T>
  std::shared_ptr<const T> ReadDefinition(const std::string& name, const std::string& path, const std::string& field) {
    std::vector<std::string> names;
    auto asset = ReadFresh<T>(name, path, field, names);
    loaded_.insert_or_assign(name, Loaded{std::type_index(typeid(T)), asset, path, std::move(names), &AssetDatabase::Reread<T>});
    return asset;
  }

  // The definition as the file holds it now; nothing is registered. Throws AssetError.
  template <class T>
  std::shared_ptr<const T> ReadFresh(const std::string& name, const std::string& path, const std::string& field,
                                     std::vector<std::string>& names) {
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
      Refuse(field, "'" + name + "' refers back to itself");
    }
    loading_.push_back(name);
    naming_.emplace_back();
    auto asset = std::make_shared<T>();
    try {
      JsonUtility::ReadRecord(JsonUtility::ParseFile(path), *asset, this);
      if constexpr (HasOnEnable<T>) asset->OnEnable();
      AssetValidation check;
      if constexpr (HasBringIntoRange<T>) asset->BringIntoRange(check);
      if constexpr (HasValidate<T>) asset->Validate(check);
      if (!check.Ok()) throw JsonError(check.Describe());
      for (const std::string& change : check.Adjustments()) Log::Warning("{0}: {1}", path, change);
    } catch (const AssetError&) {
      loading_.pop_back();
      naming_.pop_back();
      throw;
    } catch (const JsonError& error) {
      loading_.pop_back();
      naming_.pop_back();
      throw AssetError(path, error.what(), error.at);
    } catch (const std::runtime_error& error) {
      loading_.pop_back();
      naming_.pop_back();
      throw AssetError(path, error.what(), {});
    }
    loading_.pop_back();
    names = std::move(naming_.back());
    naming_.pop_back();
    return asset;
  }

  template <class T>
  std::shared_ptr<const void> Reread(const std::string& name, const std::string& path) {
    return ReadDefinition<T>(name, path, {});
  }

  // The loaded definitions from the path and those naming them, each after what it names.
  std::vector<std::string> ReloadOrder(const std::string& path) const;
  DefinitionReload Reload(const std::string& path);

  // Throws JsonError (inside a referring file) or AssetError (at the top).
  [[noreturn]] static void Refuse(const std::string& field, const std::string& problem);
  std::string DefinitionPath(const std::string& name, const std::string& field);
  std::shared_ptr<const Sprite> PictureSprite(const std::string& name);
  // Empty when the name is fit to look a picture up by.
  static std::string PictureNameProblem(const std::string& name);
  // The nine-slice edges of a picture from pictures/slices.json (none when it lists nothing).
  SpriteBorder SliceBorder(const std::string& name, const Texture2D& texture);

  const Runtime* runtime_;
  mutable std::string root_;
  bool indexed_ = false;
  std::map<std::string, std::vector<std::string>> definitionFiles_;
  std::unordered_map<std::string, Loaded> loaded_;
  // Not const here: a picture read again changes in place.
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
  bool slicesRead_ = false;
  Json slices_;
  std::unordered_map<std::string, Ref<GameObject>> templates_;
  std::vector<std::string> loading_;
  // For each definition being read, the names it has resolved so far.
  std::vector<std::vector<std::string>> naming_;
  Sounds sounds_{*this};
  Videos videos_{*this};
};

}  // namespace Engine
