#pragma once
// The sounds of an asset database by name, from its sounds/ folder, one clip per name. A sound
// whose package is on its way is a clip without samples until its file comes; a source playing
// it goes on then.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/AudioSource.h"
#include "platform/core/FileProblem.h"

namespace Engine {

class AssetDatabase;

class Sounds {
 public:
  explicit Sounds(const AssetDatabase& assets) : assets_(&assets) {}
  // The clip, or nothing after one logged error.
  std::shared_ptr<const AudioClip> Load(const std::string& name);
  // The sound's file changed: its clip, which every source holds, takes the new samples (a
  // playing source goes on from where it is). A broken file keeps the old ones.
  ReloadOutcome Reload(const std::string& name);

 private:
  std::string SoundPath(const std::string& name) const;

  const AssetDatabase* assets_;
  // Not const here: a sound read again changes in place for every source that holds it.
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> loaded_;
};

}  // namespace Engine
