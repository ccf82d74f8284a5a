#pragma once
// RIFF WAVE sounds (8- or 16-bit PCM, 32-bit float; mono or stereo, mixed down) as audio clips.
#include <memory>
#include <string>

#include "platform/core/AudioSource.h"

namespace Engine {

class WaveFile {
 public:
  // Throws IoError naming the file and what is wrong with it.
  static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& path, std::string clipName);
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string clipName);
};

}  // namespace Engine
