#pragma once
// RIFF WAVE sounds (8- or 16-bit PCM, 32-bit float; mono or stereo, mixed down) as audio clips.
#include <memory>
#include <string>

#include "platform/core/FileProblem.h"

#include "platform/core/AudioSource.h"

namespace Engine {

class WaveFile {
 public:
  // Throws IoError naming the file and what is wrong with it.
  static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& path, std::string clipName);
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string clipName);
};

// Sounds by name from the assets' sounds/ folder, one clip per name for the run. A sound whose
// package is on its way is a clip without samples until its file comes; a source playing it goes
// on then.
class Sounds {
 public:
  // The clip, or nothing after one logged error.
  static std::shared_ptr<const AudioClip> Load(const std::string& name);
  // The sound's file changed: its clip, which every source holds, takes the new samples (a
  // playing source goes on from where it is). A broken file keeps the old ones.
  static ReloadOutcome Reload(const std::string& name);
};

}  // namespace Engine
