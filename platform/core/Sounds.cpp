/*
 * Turns a sound's name into a file path and the path into one shared clip, kept in a cache keyed
 * by that path. Load fills the cache, with a clip without samples when the file's package is not
 * here yet. Reload later writes the samples into that same object, so whoever holds the pointer
 * hears them without asking again.
 */
#include "platform/core/Sounds.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/AssetPackages.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/WaveFile.h"

namespace Engine {

std::string Sounds::SoundPath(const std::string& name) const { return assets_->Root() + "/sounds/" + name + ".wav"; }

std::shared_ptr<const AudioClip> Sounds::Load(const std::string& name) {
  const std::string path = SoundPath(name);
  const auto found = loaded_.find(path);
  if (found != loaded_.end()) return found->second;
  AssetPackages& packages = assets_->runtime().assetPackages();
  if (!packages.Here(path)) {
    // On its way (the browser's music): without samples until it comes, then read in place. The
    // packages belong to the same runtime, which keeps them past these sounds.
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // Cached before the callback is registered: Reload does nothing for a path without an entry.
    loaded_.emplace(path, clip);
    packages.WhenHere(path, [this, name] {
      if (const ReloadOutcome outcome = Reload(name); outcome.problem) Log::Error("{0}", outcome.problem->Describe());
    });
    return clip;
  }
  try {
    auto clip = WaveFile::Load(path, name);
    loaded_.emplace(path, clip);
    return clip;
  } catch (const IoError& error) {
    // A failure is not cached, so the next Load of this name tries the file again.
    Log::Error("{0}", error.what());
    return nullptr;
  }
}

ReloadOutcome Sounds::Reload(const std::string& name) {
  const std::string path = SoundPath(name);
  const auto found = loaded_.find(path);
  if (found == loaded_.end()) return {};
  // The file is read into a new clip before the assignment, so an IoError leaves the old one
  // untouched.
  try {
    *found->second = std::move(*WaveFile::Load(path, name));
  } catch (const IoError& error) {
    return ReloadOutcome::Refused({path, {}, error.what()});
  }
  return ReloadOutcome::Taken();
}

}  // namespace Engine
